// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../kit/testing/testRoot";
import { MatrixWindow } from "../../characters/matrix/view";
import type { WindowView } from "../../characters/matrix/view/MatrixHeader";
import { testMatrixPage } from "../../characters/matrix/view/testMatrixPage";
import * as dialogueModel from "../../clinic/reports/dialogue/model";
import { MatrixDialogueProvider } from "./MatrixDialogueReport";

// Every reading of the board goes through this one function; the spy counts them.
vi.mock("../../clinic/reports/dialogue/model", async (original) => {
  const real = await original<typeof dialogueModel>();
  return { ...real, dialogueCells: vi.fn(real.dialogueCells) };
});
vi.mock("../../bridge", async (original) => ({ ...(await original<object>()), hostWriteJson: async () => {} }));

const t = testRoot(() => localStorage.clear());
const buttons = () => [...document.querySelectorAll("button")];
const button = (text: string) => buttons().find((b) => b.textContent?.trim() === text);
const click = (el: Element | null | undefined) => {
  expect(el).toBeTruthy();
  act(() => (el as HTMLElement).click());
};
const has = (text: string) => document.body.textContent?.includes(text) ?? false;

const HOSTILE = "<b>Zoë+</b>";
const NOTES = [
  `<p>“We sail at dawn,” said Mara.</p><p>“Not tonight,” said the old man.</p>`,
  `<p>“The tide waits,” ${HOSTILE.replace(/</g, "&lt;").replace(/>/g, "&gt;")} said.</p><p>“Then we go,” said Mara.</p>`,
];

function draw(view: WindowView, withDialogue = true, notes: readonly string[] = NOTES) {
  const page = testMatrixPage([["Mara"], ["Mara", HOSTILE]], {
    extraChars: ["Mara", HOSTILE],
    charBios: { Mara: { pronouns: "she/her" } },
  });
  page.context.controller.apply((scope) => ({
    ...scope,
    board: { ...scope.board, writingStyle: "book", slotIds: [1, 1], notes: [...notes] },
  }));
  const onClose = vi.fn();
  const redraw = () =>
    act(() => {
      const win = <MatrixWindow context={page.current()} initialView={view} onClose={onClose} />;
      t.root.render(withDialogue ? <MatrixDialogueProvider>{win}</MatrixDialogueProvider> : win);
    });
  redraw();
  page.characters.store.subscribe(() => queueMicrotask(() => redraw()));
  return { ...page, onClose, redraw };
}

describe("the Matrix's Dialogue view", () => {
  it("reads no dialogue while another view shows, and reads the board once it opens", () => {
    const cells = vi.mocked(dialogueModel.dialogueCells);
    cells.mockClear();
    const page = draw("matrix");
    click(button("Perceptions"));
    click(button("Matrix"));
    page.redraw();
    expect(cells).not.toHaveBeenCalled();
    click(button("Dialogue"));
    expect(cells).toHaveBeenCalled();
    cells.mockClear();
    click(button("Matrix"));
    page.redraw();
    expect(cells).not.toHaveBeenCalled();
  });

  it("keeps its button disabled where no Dialogue view is given", () => {
    draw("matrix", false);
    const b = button("Dialogue") as HTMLButtonElement;
    expect(b.disabled).toBe(true);
    expect(b.title).toBe("Not available in this version");
  });

  it("shows who speaks with names as text, never as markup", () => {
    draw("dialogue");
    expect(has("Who speaks")).toBe(true);
    expect(has(HOSTILE)).toBe(true);
    const parsed = [...t.host.querySelectorAll(".qm-cmm-dialogue *")].some((e) => e.textContent === "Zoë+");
    expect(parsed).toBe(false);
    expect(button("Characters")).toBeUndefined();
  });

  it("records a stranger as a character's other name, and then counts the lines as theirs", async () => {
    const page = draw("dialogue");
    const select = t.host.querySelector("select[aria-label='Is the old man one of your cast?']") as HTMLSelectElement;
    act(() => {
      select.value = "Mara";
      select.dispatchEvent(new Event("change", { bubbles: true }));
    });
    click(button("Add to Mara"));
    await act(async () => {});
    expect((page.characters.records().charBios.Mara as Record<string, unknown>)["also-called"]).toBe("the old man");
    expect(has("the old man speaks")).toBe(false);
  });

  it("opens a scene on the board from the view and closes the window", () => {
    const page = draw("dialogue");
    const reveal = vi.spyOn(page.context.controller, "revealCard");
    click(button("Example 1"));
    expect(reveal).toHaveBeenCalledWith(0);
    expect(page.onClose).toHaveBeenCalled();
  });

  it("sets the narrator as the POV of every first-person scene in one edit", () => {
    const firstPerson = "<p>" + Array.from({ length: 12 }, (_, k) => `I walked to the quay ${k} times.`).join(" ") + "</p>";
    const page = draw("dialogue", true, [firstPerson, firstPerson]);
    const apply = vi.spyOn(page.context.controller, "apply");
    const narrator = t.host.querySelector("select[aria-label='Narrator']") as HTMLSelectElement;
    act(() => {
      narrator.value = "Mara";
      narrator.dispatchEvent(new Event("change", { bubbles: true }));
    });
    click(button("Set Mara as the narrator of 2 scenes"));
    expect(apply).toHaveBeenCalledTimes(1);
    expect((page.context.controller.board()?.slotPovChars as unknown[]).slice(0, 2)).toEqual(["Mara", "Mara"]);
  });
});
