// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { offeredGroups } from "../model";
import { IncludesSheetDialog } from "./IncludesSheetDialog";

const t = testRoot();

function show(kept = {}, onAnswer = vi.fn()) {
  const question = { fileName: "Harbour copy.qlmr", offered: offeredGroups(["versions", "notes", "photos"]), kept };
  act(() => t.root.render(<IncludesSheetDialog question={question} onAnswer={onAnswer} />));
  return onAnswer;
}

const buttons = () => [...t.host.ownerDocument.querySelectorAll<HTMLButtonElement>(".qm-modal-actions button")].map((b) => b.textContent);
const footer = () => t.host.ownerDocument.querySelector(".qm-includes-count")?.textContent;
const tick = (group: string) => t.host.ownerDocument.querySelector<HTMLInputElement>(`[data-group="${group}"] input`) as HTMLInputElement;

describe("the sheet What this file includes", () => {
  it("with everything ticked is a normal Save As", () => {
    const onAnswer = show();
    expect(t.host.ownerDocument.querySelector(".qm-modal-subtitle")?.textContent).toBe("Harbour copy.qlmr");
    expect(footer()).toBe("Nothing removed");
    expect(buttons()).toEqual(["Cancel", "Save"]);
    act(() => t.host.ownerDocument.querySelector<HTMLButtonElement>(".qm-button-primary")?.click());
    expect(onAnswer).toHaveBeenCalledWith([]);
  });

  it("starts from the ticks it is given and saves a copy without what is unticked", () => {
    const onAnswer = show({ photos: false });
    expect(tick("photos").checked).toBe(false);
    act(() => tick("versions").click());
    expect(footer()).toBe("2 of 3 removed");
    expect(buttons()).toEqual(["Cancel", "Save a copy"]);
    expect(t.host.ownerDocument.querySelector(".qm-includes-note-copy")?.textContent).toMatch(/^This will be saved as a separate copy/);
    act(() => t.host.ownerDocument.querySelector<HTMLButtonElement>(".qm-button-primary")?.click());
    expect(onAnswer).toHaveBeenCalledWith(["versions", "photos"]);
  });

  it.each([
    ["Cancel", () => t.host.ownerDocument.querySelector<HTMLButtonElement>(".qm-modal-actions .qm-button")?.click()],
    [
      "a click outside",
      () => {
        const backdrop = t.host.ownerDocument.querySelector(".qm-modal-backdrop") as HTMLElement;
        backdrop.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }));
      },
    ],
  ])("%s cancels", (_what, act_) => {
    const onAnswer = show({ photos: false });
    act(act_);
    expect(onAnswer).toHaveBeenCalledWith(null);
  });
});
