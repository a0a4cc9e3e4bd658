import { describe, expect, it } from "vitest";
import { createMemorySession } from "../../../planner/controller";
import type { WritingStyle } from "../../../planner/model";
import { testBoard } from "../../../planner/view/testBoards";
import { scheduleBoardOf } from "./scheduleBoard";

describe("what the Schedule's chapters call a board's groups", () => {
  it.each([
    ["book", undefined],
    ["plain", undefined],
    ["script", { one: "Scene", many: "Scenes", card: "beat", cards: "beats" }],
    ["play", { one: "Scene", many: "Scenes", card: "beat", cards: "beats" }],
  ] as const)("a %s board: %o", (style, words) => {
    const board = { ...testBoard([{ track: "Part One", card: "Storm" }]), writingStyle: style as WritingStyle };
    const session = createMemorySession({ boards: [board] });
    expect(scheduleBoardOf(session, board).groupWords).toEqual(words);
  });
});
