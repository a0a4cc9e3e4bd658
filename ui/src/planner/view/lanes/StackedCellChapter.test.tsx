// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { PlannerController } from "../../controller/PlannerController";
import { createMemorySession } from "../../controller/memorySession";
import { testBoard } from "../testBoards";
import { testRoot } from "../../../kit/testing/testRoot";
import type { LaneActions } from "./BoardLanes";
import { StackedCell } from "./StackedCell";

const t = testRoot();

function renderCell() {
  const board = testBoard([{ track: "Part One", card: "Arrival", chapter: "The Pass" }, { card: "Camp", stack: ["Fire"] }, { card: null }]);
  const controller = new PlannerController({ session: createMemorySession({ boards: [board] }), pushUndo: vi.fn() });
  const actions = { setStackExclude: vi.fn(), openStacked: vi.fn(), insertInStack: vi.fn() } as unknown as LaneActions;
  act(() =>
    t.root.render(
      <StackedCell
        board={controller.board()!}
        slot={1}
        pos={0}
        actions={actions}
        controller={controller}
        chapterNames={["The Pass"]}
        colorOf={() => "#1d3866"}
      />,
    ),
  );
  return controller;
}

describe("the chapter chooser of a stacked card on the board", () => {
  it("taking a chapter another card uses opens the slot's conflict question instead of tagging the card", () => {
    const controller = renderCell();
    act(() => (t.host.querySelector("button[title='Assign to a chapter']") as HTMLButtonElement).click());
    const row = [...t.host.querySelectorAll(".qm-chooser-chapter")].find((el) => el.textContent?.includes("The Pass"));
    act(() => (row as HTMLButtonElement).click());
    expect(controller.getUi().chapterPrompt).toEqual({
      kind: "conflict",
      request: { name: "The Pass", slotIdx: 1, stackIdx: 0, title: "Fire" },
    });
    expect(controller.board()!.stackChapterTags?.[1]?.[0] ?? null).toBeNull();
  });
});
