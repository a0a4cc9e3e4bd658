// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../../kit/testing/testRoot";
import { newBoard, type Board } from "../../../../planner/model";
import { NO_ARCS, reportData, type CastActions } from "../../window/model";
import { DialogueReport } from "./DialogueReport";

const t = testRoot();
const byText = (sel: string, text: string) => [...document.querySelectorAll(sel)].find((e) => e.textContent === text) ?? null;
const click = (el: Element | null) => act(() => void (el as HTMLElement).click());
const has = (text: string) => document.body.textContent?.includes(text) ?? false;

function board(fields: Partial<Board>): Board {
  return { ...newBoard("B", fields.slotIds?.length ?? 1, () => "b"), ...fields } as Board;
}

function show(b: Board, characters: string[] = [], bios: Record<string, unknown> = {}, castActions?: CastActions) {
  const onScene = vi.fn();
  const data = { ...reportData({ board: b, arcs: NO_ARCS, characters, bios }), castActions };
  act(() => t.root.render(<DialogueReport data={data} onScene={onScene} onOpenReport={() => {}} memory={{}} remember={() => {}} />));
  return onScene;
}

describe("Dialogue report", () => {
  it.each([
    { name: "no scenes", b: board({ writingStyle: "book", slotIds: [null], notes: [null] }), text: "No scenes to read yet" },
    {
      name: "a Non-Fiction board",
      b: board({ writingStyle: "plain", slotIds: [1], notes: ["<p>“Hi,” said Mara.</p>"] }),
      text: "This project board is in Non-Fiction format",
    },
  ])("says so for $name", ({ b, text }) => {
    show(b);
    expect(has(text)).toBe(true);
  });

  const stranger = () =>
    board({
      writingStyle: "book",
      slotIds: [1, 1],
      notes: [
        "<p>“We sail at dawn, all of us,” said Mara.</p><p>“Not tonight,” said the old man.</p>",
        "<p>“The tide waits for nobody,” Tom said.</p><p>“Then we go,” said Mara.</p>",
      ],
      sceneChars: [["Mara"], ["Mara", "Tom"]],
    });
  const bios = { Mara: { pronouns: "she/her" }, Tom: { pronouns: "he/him" } };

  it("shows the tiles, who speaks and a stranger to sharpen", () => {
    const onScene = show(stranger(), ["Mara", "Tom"], bios);
    expect(has("Book is dialogue")).toBe(true);
    expect(has("Who speaks")).toBe(true);
    expect(has("the old man speaks 2 words in 1 scene but isn’t in your cast.")).toBe(true);
    click(byText("button", "Example 1"));
    expect(onScene).toHaveBeenCalledWith(0);
    click(byText("button", "Tom"));
    expect(has("Speaks in 1 scene; tagged in 1.")).toBe(true);
  });

  it("opens a long speech at its own words: the card it is on and the eight words after its opening quote", () => {
    const onScene = show(stranger(), ["Mara", "Tom"], bios);
    click(document.querySelector(".qm-dl-speech"));
    expect(onScene).toHaveBeenCalledWith(0, { stack: null, find: "We sail at dawn, all of us,” said" });
  });

  it("takes a stranger as another name of a cast member, or as a new character", () => {
    const actions = { assignAlias: vi.fn(), addCharacter: vi.fn(), setPovs: vi.fn() };
    show(stranger(), ["Mara", "Tom"], bios, actions);
    const select = document.querySelector("select") as HTMLSelectElement;
    act(() => {
      select.value = "Tom";
      select.dispatchEvent(new Event("change", { bubbles: true }));
    });
    click(byText("button", "Add to Tom"));
    expect(actions.assignAlias).toHaveBeenCalledWith("Tom", "the old man");
    click(byText("button", "Add as new character"));
    expect(actions.addCharacter).toHaveBeenCalledWith("the old man");
  });

  describe("naming the narrator of first-person scenes", () => {
    const firstPerson = "<p>" + Array.from({ length: 12 }, (_, k) => `I walked to the quay ${k} times.`).join(" ") + "</p>";
    const book = () => board({ writingStyle: "book", slotIds: [1, 1], notes: [firstPerson, firstPerson], sceneChars: [["Mara"], []] });
    const pick = (label: string, value: string) => {
      const select = document.querySelector(`select[aria-label="${label}"]`) as HTMLSelectElement;
      act(() => {
        select.value = value;
        select.dispatchEvent(new Event("change", { bubbles: true }));
      });
    };

    it("sets one narrator on every such scene", () => {
      const actions = { assignAlias: vi.fn(), addCharacter: vi.fn(), setPovs: vi.fn() };
      show(book(), ["Mara", "Tom"], {}, actions);
      expect(has("This book is narrated in the first person. Who narrates it?")).toBe(true);
      pick("Narrator", "Mara");
      click(byText("button", "Set Mara as the narrator of 2 scenes"));
      expect(actions.setPovs).toHaveBeenCalledWith({ 0: "Mara", 1: "Mara" });
    });

    it("guesses from the tags when there are several and confirms only the scenes with a narrator", () => {
      const actions = { assignAlias: vi.fn(), addCharacter: vi.fn(), setPovs: vi.fn() };
      show(book(), ["Mara", "Tom"], {}, actions);
      pick("Narrator", "Mara");
      pick("Narrator", "Tom");
      expect(has("1 of 2 worked out from the text")).toBe(true);
      click(byText("button", "Confirm 1"));
      expect(actions.setPovs).toHaveBeenCalledWith({ 0: "Mara" });
    });
  });
});
