// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../kit/testing/testRoot";
import { RENAME_HINT } from "../model";
import { RenameField } from "./RenameField";

const t = testRoot();

function field(): HTMLInputElement {
  return t.host.querySelector("input")!;
}

function type(text: string): void {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(field(), text);
    field().dispatchEvent(new Event("input", { bubbles: true }));
  });
}

async function press(key: string): Promise<void> {
  await act(async () => void field().dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true })));
}

function draw(rename: (name: string) => Promise<string | null>) {
  const onClose = vi.fn();
  act(() => t.root.render(<RenameField current="Novel" rename={rename} onClose={onClose} />));
  return onClose;
}

describe("the name field of a recent project", () => {
  it("opens on the current name, all selected, with its label and hint", () => {
    draw(async () => null);
    expect(field().value).toBe("Novel");
    expect([field().selectionStart, field().selectionEnd]).toEqual([0, 5]);
    expect(field().getAttribute("aria-label")).toBe("New name for the project");
    expect(t.host.textContent).toContain(RENAME_HINT);
  });

  it.each([
    ["an empty name", "   "],
    ["the name it has", "  Novel "],
  ])("%s closes the field without renaming", async (_case, text) => {
    const rename = vi.fn(async () => null);
    const onClose = draw(rename);
    type(text);
    await press("Enter");
    expect(rename).not.toHaveBeenCalled();
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("Enter renames with the trimmed name and closes on success", async () => {
    const rename = vi.fn(async () => null);
    const onClose = draw(rename);
    type("  The Long Winter ");
    await press("Enter");
    expect(rename).toHaveBeenCalledWith("The Long Winter");
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("Escape keeps the old name", async () => {
    const rename = vi.fn(async () => null);
    const onClose = draw(rename);
    type("Something else");
    await press("Escape");
    expect(rename).not.toHaveBeenCalled();
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("a refusal shows its message in place of the hint, leaving stays put, and typing clears it", async () => {
    const rename = vi.fn(async () => "Use a name without a slash or a colon.");
    const onClose = draw(rename);
    type("Act/One");
    await press("Enter");
    expect(t.host.querySelector('[role="alert"]')?.textContent).toBe("Use a name without a slash or a colon.");
    expect(t.host.textContent).not.toContain(RENAME_HINT);
    await act(async () => field().dispatchEvent(new FocusEvent("focusout", { bubbles: true })));
    expect(rename).toHaveBeenCalledTimes(1);
    expect(onClose).not.toHaveBeenCalled();
    type("Act One");
    expect(t.host.querySelector('[role="alert"]')).toBeNull();
    expect(t.host.textContent).toContain(RENAME_HINT);
  });

  it("is disabled while the rename runs, and leaving it then starts no second rename", async () => {
    let finish!: (m: string | null) => void;
    const rename = vi.fn(() => new Promise<string | null>((r) => (finish = r)));
    const onClose = draw(rename);
    type("Winter");
    await press("Enter");
    expect(field().disabled).toBe(true);
    await act(async () => field().dispatchEvent(new FocusEvent("focusout", { bubbles: true })));
    await press("Enter");
    expect(rename).toHaveBeenCalledTimes(1);
    await act(async () => finish(null));
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("leaving the field renames", async () => {
    const rename = vi.fn(async () => null);
    draw(rename);
    type("Winter");
    await act(async () => field().dispatchEvent(new FocusEvent("focusout", { bubbles: true })));
    expect(rename).toHaveBeenCalledWith("Winter");
  });

  it("takes at most 120 characters, never splitting a character", () => {
    draw(async () => null);
    type(`${"a".repeat(119)}😀😀`);
    expect(Array.from(field().value)).toHaveLength(120);
    expect(field().value.endsWith("😀")).toBe(true);
  });
});
