// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { SHORTCUTS_CHANGED_EVENT, type ShortcutsRecord } from "../model/shortcutsDraft";
import { ShortcutsEditor } from "./ShortcutsEditor";
import type { ShortcutsCalls } from "./useShortcutsEditor";

const t = testRoot();

const RECORD: ShortcutsRecord = {
  version: 9,
  view_sq: null,
  view_kn: "CmdOrCtrl+Shift+K",
  add_sq: "CmdOrCtrl+Alt+I",
  nav_index: "CmdOrCtrl+4",
};

function fakeShell(over: Partial<ShortcutsCalls> = {}): ShortcutsCalls {
  return {
    load: vi.fn(() => Promise.resolve({ ...RECORD })),
    save: vi.fn(() => Promise.resolve()),
    reset: vi.fn(() => Promise.resolve({ ...RECORD, view_sq: "CmdOrCtrl+Alt+Q" })),
    holdMenuKeys: vi.fn(() => Promise.resolve()),
    ...over,
  };
}

async function mount(calls: ShortcutsCalls) {
  await act(async () => t.root.render(<ShortcutsEditor calls={calls} />));
}

function row(key: string) {
  const el = t.host.querySelector(`[data-shortcut="${key}"]`)!;
  return {
    chord: el.querySelector<HTMLButtonElement>(".qm-shortcuts-chord")!,
    clear: el.querySelector<HTMLButtonElement>(".qm-shortcuts-clear")!,
    error: () => el.querySelector(".qm-shortcuts-error")?.textContent ?? null,
  };
}

function saveButton() {
  return [...t.host.querySelectorAll("button")].find((b) => b.textContent === "Save")!;
}

function press(key: string, code: string, mods: { ctrl?: boolean; alt?: boolean; shift?: boolean } = {}) {
  const e = new KeyboardEvent("keydown", {
    key,
    code,
    ctrlKey: !!mods.ctrl,
    altKey: !!mods.alt,
    shiftKey: !!mods.shift,
    bubbles: true,
    cancelable: true,
  });
  act(() => void window.dispatchEvent(e));
  return e;
}

describe("ShortcutsEditor", () => {
  it("shows each chord in symbols and records a free chord into the draft", async () => {
    await mount(fakeShell());
    expect(row("view_kn").chord.textContent).toBe("⌘⇧K");
    expect(row("view_sq").chord.textContent).toBe("–");
    expect(saveButton().disabled).toBe(true);

    act(() => row("view_sq").chord.click());
    expect(row("view_sq").chord.textContent).toBe("Press keys…");
    // Shift alone keeps the row recording, and the press goes no further.
    const shiftAlone = press("Shift", "ShiftLeft", { shift: true });
    expect(shiftAlone.defaultPrevented).toBe(true);
    expect(row("view_sq").chord.textContent).toBe("Press keys…");
    press("ArrowLeft", "ArrowLeft", { ctrl: true, alt: true });
    expect(row("view_sq").chord.textContent).toBe("⌘⌥LEFT");
    expect(saveButton().disabled).toBe(false);
  });

  it.each([
    ["a chord another row holds", "k", "KeyK", { ctrl: true, shift: true }, "Already used by Story Knowledge"],
    ["a reserved chord", "s", "KeyS", { ctrl: true }, "Reserved by macOS or Quillmere"],
    ["a reserved chord as pressed here", "!", "Digit1", { alt: true, shift: true }, "Reserved by macOS or Quillmere"],
  ])("refuses %s and keeps the row's chord", async (_, key, code, mods, error) => {
    await mount(fakeShell());
    act(() => row("view_sq").chord.click());
    press(key, code, mods);
    expect(row("view_sq").error()).toBe(error);
    expect(row("view_sq").chord.textContent).toBe("–");
  });

  it("keeps Save off while any row shows an error, even after another row changes", async () => {
    await mount(fakeShell());
    act(() => row("add_sq").chord.click());
    press("s", "KeyS", { ctrl: true });
    act(() => row("nav_index").clear.click());
    expect(row("nav_index").chord.textContent).toBe("–");
    expect(saveButton().disabled).toBe(true);
    act(() => row("add_sq").clear.click());
    expect(row("add_sq").error()).toBeNull();
    expect(saveButton().disabled).toBe(false);
  });

  it("holds the menu's keys only while a row records, from one row to the next", async () => {
    const shell = fakeShell();
    await mount(shell);
    act(() => row("view_sq").chord.click());
    act(() => row("view_kn").chord.click());
    expect(shell.holdMenuKeys).toHaveBeenCalledTimes(1);
    press("j", "KeyJ", { ctrl: true, alt: true });
    expect(vi.mocked(shell.holdMenuKeys).mock.calls).toEqual([[true], [false]]);
    act(() => row("view_sq").chord.click());
    act(() => t.root.unmount());
    expect(vi.mocked(shell.holdMenuKeys).mock.calls).toEqual([[true], [false], [true], [false]]);
  });

  it("Escape stops recording without a change, and the dialog around it never sees the key", async () => {
    const dialogEscape = vi.fn();
    const listen = (e: KeyboardEvent) => e.key === "Escape" && dialogEscape();
    document.addEventListener("keydown", listen, true);
    await mount(fakeShell());
    act(() => row("view_kn").chord.click());
    press("Escape", "Escape");
    expect(row("view_kn").chord.textContent).toBe("⌘⇧K");
    expect(saveButton().disabled).toBe(true);
    expect(dialogEscape).not.toHaveBeenCalled();
    document.removeEventListener("keydown", listen, true);
  });

  it("saves the whole draft and raises the change event", async () => {
    const shell = fakeShell();
    const changed = vi.fn();
    window.addEventListener(SHORTCUTS_CHANGED_EVENT, changed);
    await mount(shell);
    act(() => row("nav_index").chord.click());
    press("j", "KeyJ", { ctrl: true, alt: true });
    await act(async () => saveButton().click());
    expect(shell.save).toHaveBeenCalledWith({ ...RECORD, nav_index: "CmdOrCtrl+Alt+J" });
    expect(changed).toHaveBeenCalledTimes(1);
    expect(t.host.textContent).toContain("Saved");
    expect(saveButton().disabled).toBe(true);
    window.removeEventListener(SHORTCUTS_CHANGED_EVENT, changed);
  });

  it("a failed save leaves the editor as it was, with a console line", async () => {
    const shell = fakeShell({ save: vi.fn(() => Promise.reject(new Error("disk full"))) });
    const log = vi.spyOn(console, "error").mockImplementation(() => {});
    const changed = vi.fn();
    window.addEventListener(SHORTCUTS_CHANGED_EVENT, changed);
    await mount(shell);
    act(() => row("nav_index").clear.click());
    await act(async () => saveButton().click());
    expect(log).toHaveBeenCalledWith("save_shortcuts failed", expect.anything());
    expect(changed).not.toHaveBeenCalled();
    expect(saveButton().disabled).toBe(false);
    expect(t.host.textContent).not.toContain("Saved");
    window.removeEventListener(SHORTCUTS_CHANGED_EVENT, changed);
    log.mockRestore();
  });

  it("after a failed read shows no chords, offers no Save, and still resets", async () => {
    const shell = fakeShell({ load: vi.fn(() => Promise.reject(new Error("no shell"))) });
    await mount(shell);
    expect(row("view_kn").chord.textContent).toBe("–");
    act(() => row("view_kn").chord.click());
    press("j", "KeyJ", { ctrl: true });
    expect(row("view_kn").chord.textContent).toBe("–");
    expect(saveButton().disabled).toBe(true);
    const reset = [...t.host.querySelectorAll("button")].find((b) => b.textContent === "Reset to Defaults")!;
    await act(async () => reset.click());
    expect(row("view_kn").chord.textContent).toBe("⌘⇧K");
  });

  it("Reset to Defaults takes the shell's record and clears every error", async () => {
    const shell = fakeShell();
    await mount(shell);
    act(() => row("view_kn").chord.click());
    press("s", "KeyS", { ctrl: true });
    const reset = [...t.host.querySelectorAll("button")].find((b) => b.textContent === "Reset to Defaults")!;
    await act(async () => reset.click());
    expect(row("view_kn").error()).toBeNull();
    expect(row("view_sq").chord.textContent).toBe("⌘⌥Q");
    expect(saveButton().disabled).toBe(true);
  });
});
