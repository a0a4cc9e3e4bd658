import { describe, expect, it } from "vitest";
import type { Board } from "../../planner/model";
import { checkPlannerMessage } from "../../schedule";
import { boardForFeed } from "./dashboardOwnerWiring";

describe("a board as the Dashboard's panels are sent it", () => {
  const board = {
    id: "b1",
    name: "Draft",
    slotIds: ["beat", null],
    titles: ["Arrival", null],
    stickyNotes: [{ id: "n1", text: "Lamp lit?", arcs: ["ob:o1"], extra: undefined }],
    coverThumb: { src: "data:image/png;base64,AAAA", key: "k", at: 1 },
    wordHistory: { "2026-12-01": 400 },
    compileMeta: { title: "Draft" },
    guideCurve: [0.1, 0.4],
  } as unknown as Board;

  it("leaves out what no panel reads and keeps the cards and notes as plain data the Dashboard takes", () => {
    const sent = boardForFeed(board);
    expect(Object.keys(sent).sort()).toEqual(["id", "name", "slotIds", "stickyNotes", "titles"]);
    expect(sent.stickyNotes).toEqual([{ id: "n1", text: "Lamp lit?", arcs: ["ob:o1"] }]);
    expect(board.coverThumb).toBeDefined();
    expect(checkPlannerMessage({ type: "boards", ns: "p", activeBoardId: "b1", boards: [sent] })).not.toBeNull();
  });
});
