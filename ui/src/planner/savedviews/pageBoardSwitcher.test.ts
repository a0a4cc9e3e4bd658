import { describe, expect, it } from "vitest";
import { newBoard, type Board } from "../model";
import type { ProjectSessionState } from "../../project/session";
import { pageBoardSwitcher } from "./pageBoardSwitcher";

const red = newBoard("Red", 3, () => "red");
const blue = newBoard("Blue", 3, () => "blue");

describe("a board switch as a view's selection sees it", () => {
  it.each([
    ["the page holds the active board", "red", red, false, false],
    ["the session names a board the page does not hold yet", "blue", red, false, true],
    ["the session is loading", "red", red, true, true],
    ["no board on the page", "red", null, false, true],
  ])("%s: running %s", (_what, activeBoardId, pageBoard: Board | null, loading, busy) => {
    const state = { ready: true, boards: [red, blue], activeBoardId, loading } as unknown as ProjectSessionState;
    const switcher = pageBoardSwitcher({ getState: () => state, switchBoard: () => undefined }, { board: () => pageBoard });
    expect(switcher.busy()).toBe(busy);
  });
});
