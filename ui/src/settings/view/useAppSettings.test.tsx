// @vitest-environment jsdom
import { act } from "react";
import { createRoot } from "react-dom/client";
import { renderToString } from "react-dom/server";
import { describe, expect, it, vi } from "vitest";

vi.mock("../../bridge", () => ({
  IS_DESKTOP: true,
  invoke: vi.fn(() => Promise.resolve(null)),
  hostReadJson: vi.fn(() => Promise.resolve(null)),
  hostWriteJson: vi.fn(() => Promise.resolve()),
}));

import { updateSettings } from "../settingsStore";
import { useAppSettings } from "./useAppSettings";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

function Zoom() {
  return <span>{useAppSettings().appearance.zoom}</span>;
}

describe("useAppSettings", () => {
  it("renders the defaults outside a page", () => {
    localStorage.setItem("qm-settings-v1", JSON.stringify({ appearance: { zoom: 150 } }));
    expect(renderToString(<Zoom />)).toBe("<span>100</span>");
    localStorage.clear();
  });

  it("renders again after every change", () => {
    const el = document.createElement("div");
    const root = createRoot(el);
    act(() => root.render(<Zoom />));
    expect(el.textContent).toBe("100");
    act(() => void updateSettings((s) => ({ ...s, appearance: { ...s.appearance, zoom: 125 } })));
    expect(el.textContent).toBe("125");
    act(() => root.unmount());
  });
});
