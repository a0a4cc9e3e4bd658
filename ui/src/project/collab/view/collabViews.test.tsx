// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import type { SaveCollabForm } from "../collabStore";
import { CollaboratorCopyCard } from "./CollaboratorCopyCard";
import { SaveCollabDialog } from "./SaveCollabDialog";

const t = testRoot();

const TICKS = { versions: true, writingRecord: true, exportHistory: true, notes: true, characters: true, photos: true };

function dialog(form: Partial<SaveCollabForm> = {}) {
  const props = { onName: vi.fn(), onNotes: vi.fn(), onGroup: vi.fn(), onCancel: vi.fn(), onSave: vi.fn() };
  act(() => t.root.render(<SaveCollabDialog form={{ name: "Ana", notes: "", ticks: TICKS, busy: false, ...form }} {...props} />));
  const save = [...document.querySelectorAll<HTMLButtonElement>(".qm-collab-save button")].find((b) => b.textContent === "Save File…")!;
  return { ...props, save };
}

describe("the Save for Collaboration dialog", () => {
  it.each([
    ["Ana", false, false],
    ["  ", false, true],
    ["Ana", true, true],
  ])("with the name %j (busy: %s) has Save File… disabled: %s", (name, busy, disabled) => {
    expect(dialog({ name, busy }).save.disabled).toBe(disabled);
  });

  it("saves on Enter in the name field, starts there, and cancels on a click outside", () => {
    const { onSave, onCancel } = dialog();
    const name = document.querySelector<HTMLInputElement>(".qm-collab-name")!;
    expect(document.activeElement).toBe(name);
    act(() => name.form!.requestSubmit());
    expect(onSave).toHaveBeenCalledTimes(1);
    const backdrop = document.querySelector(".qm-modal-backdrop")!;
    act(() => backdrop.dispatchEvent(new MouseEvent("mousedown", { bubbles: true })));
    expect(onCancel).toHaveBeenCalledTimes(1);
  });

  it("hands an untick on as the group left out", () => {
    const { onGroup } = dialog();
    act(() => document.querySelector<HTMLInputElement>('[data-group="photos"] input')!.click());
    expect(onGroup).toHaveBeenCalledWith("photos", false);
  });
});

describe("the collaborator's-copy card", () => {
  it("closes on × and Cancel, and hands on its two ways", () => {
    const handlers = { onCancel: vi.fn(), onOpenSeparate: vi.fn(), onMerge: vi.fn() };
    const card = {
      text: "{}",
      path: "/c/Harbour_Bo.qlmr",
      name: "Harbour_Bo.qlmr",
      who: "Bo",
      ownerPath: "/h/Harbour.qlmr",
      ownerName: "Harbour",
    };
    act(() => t.root.render(<CollaboratorCopyCard card={card} {...handlers} />));
    const press = (label: string) =>
      act(() => [...document.querySelectorAll<HTMLButtonElement>(".qm-collab-copy button")].find((b) => b.textContent === label)!.click());
    expect(document.querySelector(".qm-modal-title")!.textContent).toBe("This is Bo's copy of your project");
    press("×");
    press("Cancel");
    press("Open it as a separate copy");
    press("Merge into my project");
    expect(handlers.onCancel).toHaveBeenCalledTimes(2);
    expect(handlers.onOpenSeparate).toHaveBeenCalledTimes(1);
    expect(handlers.onMerge).toHaveBeenCalledTimes(1);
  });
});
