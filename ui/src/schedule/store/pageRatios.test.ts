import { afterEach, describe, expect, it, vi } from "vitest";

vi.mock("../../bridge", async (importOriginal) => ({ ...(await importOriginal<object>()), IS_DESKTOP: false }));

import type { Board } from "../../planner/model";
import { defaultSchedule } from "../model";
import { scriptPageRatios } from "./pageRatios";
import { getSchedule, updateSchedule } from "./pageSchedule";
import { startPlannerSchedule, type ScheduleSessionState } from "./plannerSchedule";

/** A board of `scenes` cards, each holding `lines` one-line paragraphs of three words. */
function board(id: string, writingStyle: Board["writingStyle"], scenes: number, lines: number): Board {
  const note = Array.from({ length: lines }, (_, i) => `Line ${i} here`).join("\n\n");
  const col = <T>(v: T) => Array.from({ length: scenes }, () => v);
  return {
    id,
    name: id,
    writingStyle,
    slotIds: col(-1),
    slotUids: Array.from({ length: scenes }, (_, i) => `${id}-${i}`),
    titles: col("Scene"),
    notes: col(note),
    slotModes: col("writing"),
  } as Board;
}

describe("words per page of the scripts", () => {
  // Each paragraph takes its line and a blank one, so 270 paragraphs fill ten pages of 54 lines.
  it.each([
    ["a screenplay of about ten pages", board("s", "script", 3, 90), { "ns:s": 81 }],
    ["a stage play of about ten pages", board("p", "play", 3, 90), { "ns:p": 81 }],
    ["a screenplay under five pages", board("s", "script", 1, 60), {}],
    ["a screenplay without words", board("s", "script", 3, 0), {}],
    ["a prose board", board("n", "book", 3, 90), {}],
  ])("%s", (_, b, expected: Record<string, number>) => {
    const ratios = scriptPageRatios("ns", [b]);
    expect(Object.keys(ratios)).toEqual(Object.keys(expected));
    for (const [key, near] of Object.entries(expected)) expect(Math.abs(ratios[key] - near)).toBeLessThanOrEqual(10);
  });
});

describe("the planner's feed on a save", () => {
  afterEach(() => updateSchedule(() => defaultSchedule()));

  it("stores each script's words per page with the project", () => {
    const listeners = new Set<() => void>();
    let state: ScheduleSessionState = {
      ready: true,
      boards: [{ ...board("s", "script", 3, 90), targetDeadline: "2027-01-01" }],
      activeBoardId: "s",
      currentPath: "/work/film.qlmr",
      displayName: "film.qlmr",
      namespace: "ns",
      saveStatus: { kind: "idle", at: null },
    };
    const stop = startPlannerSchedule({ getState: () => state, subscribe: (l) => (listeners.add(l), () => listeners.delete(l)) });
    state = { ...state, saveStatus: { kind: "saved", at: 1 } };
    for (const l of listeners) l();
    stop();
    expect(getSchedule().projects.ns?.name).toBe("film");
    expect(getSchedule().pageRatio["ns:s"]).toBeGreaterThan(70);
  });
});
