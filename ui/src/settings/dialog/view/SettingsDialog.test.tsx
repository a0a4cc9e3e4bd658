// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { settingsSections } from "../model/sectionRegistry";
import { getSettings, resetSettings, updateSettings } from "../../settingsStore";
import { SettingsDialog } from "./SettingsDialog";
import type { SettingsTabId } from "../model/settingsTabs";

// The settings file has no shell to go to here.
vi.mock("../../../bridge", async (original) => ({
  ...(await original<typeof import("../../../bridge")>()),
  hostWriteJson: () => Promise.resolve(),
}));

const t = testRoot(() => resetSettings());

function mount(tab: SettingsTabId, over: { onClose?: () => void; onOpenRestore?: () => void } = {}) {
  act(() =>
    t.root.render(<SettingsDialog tab={tab} onTab={() => {}} onClose={over.onClose ?? (() => {})} onOpenRestore={over.onOpenRestore} />),
  );
}

function button(text: string) {
  return [...t.host.querySelectorAll("button")].find((b) => b.textContent === text)!;
}

describe("SettingsDialog", () => {
  it("closes on Escape, which goes no further, and on a press on the backdrop itself", () => {
    const onClose = vi.fn();
    const outside = vi.fn();
    window.addEventListener("keydown", outside);
    mount("general", { onClose });
    const sheet = t.host.querySelector<HTMLElement>(".qm-settings-sheet")!;
    act(() => void sheet.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true })));
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(outside).not.toHaveBeenCalled();
    act(() => void sheet.dispatchEvent(new MouseEvent("mousedown", { bubbles: true })));
    expect(onClose).toHaveBeenCalledTimes(1);
    act(() => void t.host.querySelector(".qm-settings-backdrop")!.dispatchEvent(new MouseEvent("mousedown", { bubbles: true })));
    expect(onClose).toHaveBeenCalledTimes(2);
    window.removeEventListener("keydown", outside);
  });

  it("keeps Tab going round its own controls", () => {
    mount("appearance");
    const controls = [...t.host.querySelectorAll<HTMLButtonElement>(".qm-settings-sheet button")];
    const [first, last] = [controls[0], controls[controls.length - 1]];
    const tab = (shiftKey: boolean) =>
      act(
        () =>
          void document.activeElement!.dispatchEvent(
            new KeyboardEvent("keydown", { key: "Tab", shiftKey, bubbles: true, cancelable: true }),
          ),
      );
    act(() => last.focus());
    tab(false);
    expect(document.activeElement).toBe(first);
    tab(true);
    expect(document.activeElement).toBe(last);
  });

  it("writes a choice through the settings at once", () => {
    mount("appearance");
    act(() => button("Dark").click());
    expect(getSettings().appearance.themeMode).toBe("obsidian");
    // The tab's reset covers the whole group, the zoom and the pinned Card Dock too.
    updateSettings((st) => ({ ...st, appearance: { ...st.appearance, zoom: 125, shelfPinned: true } }));
    act(() => button("Reset to defaults").click());
    expect(getSettings().appearance).toMatchObject({ themeMode: "auto", zoom: 100, shelfPinned: false });
  });

  it("shows a section that is not registered as not available, and a registered one in its place", () => {
    mount("schedule");
    expect(t.host.textContent).toContain("Schedule is not available in this version yet.");
    let stop = () => {};
    act(() => {
      stop = settingsSections.register("schedule", () => <p>Your writing week</p>);
    });
    try {
      expect(t.host.textContent).toContain("Your writing week");
      expect(t.host.textContent).not.toContain("not available");
    } finally {
      act(() => stop());
    }
  });

  it("closes itself before it opens Restore Earlier Version", () => {
    const calls: string[] = [];
    mount("autosave", { onClose: () => calls.push("close"), onOpenRestore: () => calls.push("restore") });
    act(() => button("Restore Earlier Version…").click());
    expect(calls).toEqual(["close", "restore"]);
  });
});
