// @vitest-environment jsdom
// The Beat Writer's Writing Settings over a project with fonts of its own
// and over one without: where a changed size is kept, and the note.
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { getSettings, resetSettings } from "../../../settings";
import { projectFontOf, type ProjectFont } from "../model";
import { setPageProjectFonts, type ProjectFontsPort } from "../projectFonts";
import { PROJECT_FONTS_NOTE, WritingSettingsDialog } from "./WritingSettingsDialog";

vi.mock("../../../bridge", async (original) => ({
  ...(await original<typeof import("../../../bridge")>()),
  hostWriteJson: () => Promise.resolve(),
}));

const t = testRoot(() => resetSettings());
afterEach(() => act(() => setPageProjectFonts(null)));

function project(font: ProjectFont | null): ProjectFontsPort & { sets: number } {
  const listeners = new Set<() => void>();
  const port = {
    sets: 0,
    get: () => font,
    set: (next: ProjectFont | null) => {
      port.sets++;
      font = next;
      for (const fn of listeners) fn();
    },
    subscribe: (fn: () => void) => {
      listeners.add(fn);
      return () => void listeners.delete(fn);
    },
  };
  return port;
}

function setBodySize(text: string) {
  const input = t.host.querySelector<HTMLInputElement>('input[aria-label="Body font size (px)"]')!;
  const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
  act(() => {
    input.focus();
    set.call(input, text);
    input.dispatchEvent(new Event("input", { bubbles: true }));
    input.blur();
  });
}

describe("Writing Settings in the Beat Writer", () => {
  it("with project fonts, the body size goes to the project and the app's own stays", () => {
    const port = project({ ...projectFontOf(getSettings().writing), bodySize: 16 });
    setPageProjectFonts(port);
    act(() => t.root.render(<WritingSettingsDialog tone="light" onClose={() => {}} />));
    expect(t.host.textContent).toContain(PROJECT_FONTS_NOTE);
    setBodySize("19");
    expect(port.get()?.bodySize).toBe(19);
    expect(getSettings().writing.bodySize).toBe(15);
  });

  it("with project fonts, a change of another key leaves the project as it was", () => {
    const port = project(projectFontOf(getSettings().writing));
    setPageProjectFonts(port);
    act(() => t.root.render(<WritingSettingsDialog tone="light" onClose={() => {}} />));
    act(() => t.host.querySelector<HTMLButtonElement>('[role="switch"][aria-label="Smart punctuation"]')!.click());
    expect(getSettings().writing.smartQuotes).toBe(false);
    expect(port.sets).toBe(0);
  });

  it("without project fonts, the body size is the app's and no note shows", () => {
    const port = project(null);
    setPageProjectFonts(port);
    act(() => t.root.render(<WritingSettingsDialog tone="light" onClose={() => {}} />));
    expect(t.host.textContent).not.toContain(PROJECT_FONTS_NOTE);
    setBodySize("19");
    expect(getSettings().writing.bodySize).toBe(19);
    expect(port.get()).toBeNull();
  });

  it("Escape closes the dialog alone", () => {
    const onClose = vi.fn();
    const behind = vi.fn();
    act(() =>
      t.root.render(
        <div onKeyDown={behind}>
          <WritingSettingsDialog tone="dark" onClose={onClose} />
        </div>,
      ),
    );
    act(() => void t.host.querySelector(".bw-wsd")!.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true })));
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(behind).not.toHaveBeenCalled();
  });
});
