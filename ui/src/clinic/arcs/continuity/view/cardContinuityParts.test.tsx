// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { testRoot } from "../../../../kit/testing/testRoot";
import { resetSettings, updateSettings } from "../../../../settings";
import type { Board } from "../../../../planner/model";
import { StoryDaysStore } from "../../storydays";
import { storyBoard } from "../../storydays/model/testStory";
import { takeContinuityFocus } from "..";
import { ContinuityService } from "../store/continuityService";
import { NO_RECORDS } from "../model/testContinuity";
import { cardContinuityParts } from "./cardContinuityParts";

const t = testRoot();
afterEach(() => void resetSettings());

function marksOn(board: Board) {
  const session = {
    getState: () => ({ ready: true, boards: [board], activeBoardId: board.id, activeBoard: board }),
    subscribe: () => () => {},
  };
  const service = new ContinuityService(
    session,
    new StoryDaysStore(session),
    { records: () => NO_RECORDS, subscribe: () => () => {} },
    { get: () => [], subscribe: () => () => {} },
  );
  const { Mark } = cardContinuityParts(service);
  act(() =>
    t.root.render(
      <>
        <Mark slot={0} stack={null} />
        <Mark slot={1} stack={null} />
      </>,
    ),
  );
}

describe("the continuity mark on a card", () => {
  const board = storyBoard([{ date: "2024-03-05" }, { date: "2024-03-02" }]);

  it("shows the day and the first warning, and shows its card in the panel when clicked", () => {
    marksOn(board);
    const marks = [...t.host.querySelectorAll(".qm-card-continuity")];
    expect(marks.map((m) => m.textContent)).toEqual(["Day 1", "Before Day 1Scene 02 goes back 3 days from Scene 01. Is it a flashback?"]);
    act(() => void marks[1].dispatchEvent(new MouseEvent("click", { bubbles: true })));
    expect(takeContinuityFocus()?.uid).toBe("u1");
    expect(takeContinuityFocus()).toBeNull();
  });

  it("hides while Continuity on cards is off", () => {
    updateSettings((s) => ({ ...s, writing: { ...s.writing, continuity: false } }));
    marksOn(board);
    expect(t.host.querySelector(".qm-card-continuity")).toBeNull();
  });
});
