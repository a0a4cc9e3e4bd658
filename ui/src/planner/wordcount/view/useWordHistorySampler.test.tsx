// @vitest-environment jsdom
import { act } from "react";
import { createRoot } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { PlannerController } from "../../controller";
import type { Board } from "../../model/board";
import { HISTORY_SAMPLE_MS } from "../model";
import { useWordHistorySampler } from "./useWordHistorySampler";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

function Probe(p: { board: Board; unsaved: boolean; controller: PlannerController }) {
  useWordHistorySampler(p.board, p.controller, p.unsaved);
  return null;
}

const board = (id: string, notes: (string | null)[] = ["<p>one two three</p>", null]): Board =>
  ({ id, name: "Draft", slotIds: notes.map(() => -1), notes, titles: notes.map(() => null) }) as unknown as Board;

describe("when the page records the day's words", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  // The board the page shows is replaced by each case's step; only an edit may lead to a record.
  it.each([
    {
      what: "a new copy of the same board while nothing is unsaved (the project settling after opening)",
      next: board("a"),
      unsaved: false,
      writes: 0,
    },
    { what: "an edit of the board", next: board("a", ["<p>one two three four</p>", null]), unsaved: true, writes: 1 },
    { what: "a switch to another board, even with unsaved work", next: board("b"), unsaved: true, writes: 0 },
  ])("$what → $writes record(s)", ({ next, unsaved, writes }) => {
    const editBoard = vi.fn();
    const controller = { editBoard } as unknown as PlannerController;
    const root = createRoot(document.createElement("div"));
    act(() => root.render(<Probe board={board("a")} unsaved={false} controller={controller} />));
    act(() => root.render(<Probe board={next} unsaved={unsaved} controller={controller} />));
    vi.advanceTimersByTime(HISTORY_SAMPLE_MS + 10);
    expect(editBoard).toHaveBeenCalledTimes(writes);
    act(() => root.unmount());
  });
});
