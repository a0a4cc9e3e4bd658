// @vitest-environment jsdom
// Line Editing's sections in the real Settings dialog: the checks switch
// their ids in and out of `lineChecksOff`, a house-style choice is stored,
// and the style sheet's chips bring a silenced flag back, in all projects
// and in the open project's sheet.
import { act } from "react";
import { afterAll, afterEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../kit/testing/testRoot";
import { settingsSections } from "../settings/dialog/model";
import { getSettings, resetSettings, updateSettings } from "../settings";
import { SettingsDialog } from "../settings/dialog/view";
import { lineEditFeature } from "../writer/lineedit/view";
import { lineSheetPort, setPageLineSheet } from "../writer/lineedit";

vi.mock("../bridge", async (original) => ({ ...(await original<typeof import("../bridge")>()), hostWriteJson: () => Promise.resolve() }));

const t = testRoot(() => resetSettings());
const unregister = lineEditFeature.settingsSections.map((s) => settingsSections.register(s.id, s.component));
afterEach(() => setPageLineSheet(null));
afterAll(() => unregister.forEach((u) => u()));

function mount() {
  act(() => t.root.render(<SettingsDialog tab="writing" onTab={() => {}} onClose={() => {}} />));
}

const switchOf = (label: string) => t.host.querySelector<HTMLElement>(`[role="switch"][aria-label="${label}"]`)!;

describe("Line Editing in the Settings dialog", () => {
  it("switches checks and stores a house style", () => {
    mount();
    act(() => switchOf("Filler words").click());
    expect(getSettings().writing.lineChecksOff).toEqual(["filler"]);
    act(() => switchOf("Filler words").click());
    expect(getSettings().writing.lineChecksOff).toEqual([]);
    const single = [...t.host.querySelectorAll("button")].find((b) => b.textContent === "‘Single’")!;
    act(() => single.click());
    expect(getSettings().writing.lineQuotes).toBe("single");
  });

  it("brings silenced flags back from the style sheet", () => {
    let stored: unknown = { words: ["very"], allowed: [{ beat: "b", key: "dbl:the", ctx: "the the" }], noAsk: ["dbl:the"] };
    const listeners = new Set<() => void>();
    setPageLineSheet(
      lineSheetPort({
        read: () => stored,
        write: (v) => {
          stored = v;
          listeners.forEach((fn) => fn());
        },
        subscribe: (fn) => (listeners.add(fn), () => void listeners.delete(fn)),
      }),
    );
    act(() => void updateSettings((s) => ({ ...s, writing: { ...s.writing, lineIgnore: ["alot"] } })));
    mount();
    expect(t.host.textContent).toContain("1 single flag you allowed where it stands in this project.");
    act(() => t.host.querySelector<HTMLButtonElement>('[aria-label="Remove “alot”"]')!.click());
    expect(getSettings().writing.lineIgnore).toEqual([]);
    act(() => t.host.querySelector<HTMLButtonElement>('[aria-label="Remove “very”"]')!.click());
    act(() => [...t.host.querySelectorAll("button")].find((b) => b.textContent === "Clear")!.click());
    expect(stored).toEqual({ words: [], allowed: [], noAsk: [] });
    expect(t.host.textContent).toContain("Nothing allowed yet. Right-click a flag and choose Allow here.");
  });
});
