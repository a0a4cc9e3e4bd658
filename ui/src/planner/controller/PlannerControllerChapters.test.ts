import { describe, expect, it, vi } from "vitest";
import type { Board } from "../model/board";
import { revisionOf } from "../history";
import { PlannerController, type PlannerSession } from "./PlannerController";
import { createMemorySession } from "./memorySession";
import { idMaker, layout, testBoard, type SlotRow } from "../view/testBoards";

function setup(rows: SlotRow[], extra: Partial<Board> = {}, session: Partial<PlannerSession> = {}) {
  const base = createMemorySession({ boards: [testBoard(rows, extra)] });
  let map: Record<string, string> = {};
  const s: PlannerSession = Object.assign(
    base,
    { getChapterActMap: () => map, setChapterActMap: (m: Record<string, string>) => (map = { ...m }) },
    session,
  );
  const pushUndo = vi.fn();
  const c = new PlannerController({ session: s, pushUndo, newId: idMaker("n") });
  return { c, pushUndo, active: () => c.board()!, map: () => map };
}

const ROWS: SlotRow[] = [
  { track: "Part One", card: "Arrival", chapter: "The Pass" },
  { card: "Storm", chapter: "The Pass" },
  { card: "Camp", stack: ["Fire"] },
  { card: null },
];

describe("a chapter chosen in a card's picker", () => {
  it.each<{ name: string; slot: number; chapter: string | null; prompt: "conflict" | "change" | null; tags?: (string | null)[] }>([
    {
      name: "a name no other card uses is given at once, placed in the order by the board",
      slot: 2,
      chapter: "Night",
      prompt: null,
      tags: ["The Pass", "The Pass", "Night"],
    },
    { name: "a name another card carries asks first", slot: 2, chapter: "The Pass", prompt: "conflict" },
    { name: "the card's own name changes nothing", slot: 1, chapter: "The Pass", prompt: null, tags: ["The Pass", "The Pass", null] },
    { name: "none clears the chapter", slot: 1, chapter: null, prompt: null, tags: ["The Pass", null, null] },
  ])("$name", ({ slot, chapter, prompt, tags }) => {
    const { c, active, pushUndo } = setup(ROWS);
    c.chooseSlotChapter(slot, chapter);
    expect(c.getUi().chapterPrompt?.kind ?? null).toBe(prompt);
    if (tags) expect(active().slotChapterTags?.slice(0, 3)).toEqual(tags);
    expect(pushUndo).not.toHaveBeenCalled();
  });

  it("a slot whose stacked cards carry other chapters asks; confirming clears their tags after one undo step", () => {
    const { c, active, pushUndo } = setup(ROWS, { stackChapterTags: [null, null, ["Side"], null], chapterOrder: ["The Pass", "Side"] });
    c.chooseSlotChapter(2, "Night");
    const prompt = c.getUi().chapterPrompt;
    expect(prompt?.kind).toBe("change");
    expect(active().slotChapterTags?.[2] ?? null).toBeNull();
    if (prompt?.kind === "change") prompt.confirm();
    expect(c.getUi().chapterPrompt).toBeNull();
    expect(pushUndo).toHaveBeenCalledTimes(1);
    expect(active().slotChapterTags?.[2]).toBe("Night");
    expect(active().stackChapterTags?.[2]?.[0] ?? null).toBeNull();
    expect(active().chapterOrder).not.toContain("Side");
  });

  it("a chapter operation that changes the act map writes it to the project", () => {
    const { c, map } = setup(ROWS);
    c.editChapters((s) => ({ ...s, chapterActMap: { ...s.chapterActMap, "The Pass": "Act 2" } }));
    expect(map()).toEqual({ "The Pass": "Act 2" });
  });
});

describe("restoring a revision from the page", () => {
  it("takes an undo step, closes the Beat Writer and brings a deleted card back", () => {
    const { c, active, pushUndo } = setup(ROWS);
    const earlier = { ...revisionOf(active()), ts: 1000, label: "Initial snapshot" };
    c.openBeatWriterAt(0);
    expect(c.getUi().beatWriter).not.toBeNull();
    c.deleteSlot(1);
    expect(layout(active())).not.toContain("Storm");
    pushUndo.mockClear();
    c.restoreRevision(earlier);
    expect(pushUndo).toHaveBeenCalledTimes(1);
    expect(c.getUi().beatWriter).toBeNull();
    expect(layout(active())).toBe("|Part One| Arrival Storm Camp _");
  });
});

describe("Start Fresh", () => {
  it("hands the whole project record to the undo step when the session can build it", async () => {
    const { c, pushUndo } = setup(ROWS, {}, { projectText: () => '{"planners":[]}' });
    c.requestStartFresh();
    await c.answer("start-fresh");
    expect(pushUndo).toHaveBeenCalledWith('{"planners":[]}');
  });
});
