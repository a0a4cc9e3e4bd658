import { beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("../bridge", () => ({
  IS_DESKTOP: true,
  hostSetAppZoom: vi.fn(() => Promise.resolve()),
  hostReadJson: vi.fn(() => Promise.resolve(null)),
  hostWriteJson: vi.fn(() => Promise.resolve()),
}));

import { hostSetAppZoom } from "../bridge";
import { createSettingsStore, type SettingsStore } from "./createSettingsStore";
import { applyZoomChoice, sendAppZoom, startZoomSync } from "./zoomSync";

function memoryStore(zoom?: number): SettingsStore {
  const items = new Map<string, string>();
  if (zoom !== undefined) items.set("qm-settings-v1", JSON.stringify({ appearance: { zoom } }));
  return createSettingsStore({
    storage: () => ({
      getItem: (k) => items.get(k) ?? null,
      setItem: (k, v) => void items.set(k, v),
      removeItem: (k) => void items.delete(k),
    }),
    readFile: async () => null,
    writeFile: async () => {},
  });
}

beforeEach(() => vi.mocked(hostSetAppZoom).mockClear());

describe("keeping the shell's zoom in step", () => {
  it("sends nothing at start, then each new zoom once, and nothing for other changes", () => {
    const store = memoryStore(125);
    const send = vi.fn();
    const stop = startZoomSync(store, send);
    expect(send).not.toHaveBeenCalled();

    applyZoomChoice("in", store);
    store.update((s) => ({ ...s, general: { spellLang: "en-US" } }));
    applyZoomChoice("in", store);
    applyZoomChoice("reset", store);
    expect(send.mock.calls).toEqual([[150], [100]]);

    stop();
    applyZoomChoice("out", store);
    expect(send).toHaveBeenCalledTimes(2);
  });

  it("moves the stored zoom by the menu's choice", () => {
    const store = memoryStore(150);
    expect(applyZoomChoice("in", store).appearance.zoom).toBe(150);
    expect(applyZoomChoice("out", store).appearance.zoom).toBe(125);
    expect(store.get().appearance.zoom).toBe(125);
  });

  it("asks the shell with the percent", async () => {
    sendAppZoom(110);
    await Promise.resolve();
    expect(hostSetAppZoom).toHaveBeenCalledWith(110);
  });
});
