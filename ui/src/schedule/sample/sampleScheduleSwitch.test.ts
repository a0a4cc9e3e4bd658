import { describe, expect, it } from "vitest";
import type { Board } from "../../planner/model";
import type { ScheduleSessionState } from "../store";
import { SAMPLE_BOARD_ID } from "./sampleSchedule";
import { startSampleScheduleSwitch } from "./sampleScheduleSwitch";

const oz = { id: SAMPLE_BOARD_ID, name: "Oz", slotIds: [-1, -1], slotUids: ["a", "b"], titles: ["One", "Two"] } as unknown as Board;
const other = { ...oz, id: "novel" } as Board;

const BASE: ScheduleSessionState = {
  ready: true,
  boards: [oz],
  activeBoardId: SAMPLE_BOARD_ID,
  currentPath: null,
  displayName: "The Wizard of Oz",
  namespace: "ns-1",
  saveStatus: { kind: "idle", at: null },
  storyExample: true,
};

function fakeSession(first: Partial<ScheduleSessionState>) {
  let state = { ...BASE, ...first };
  const listeners = new Set<() => void>();
  return {
    getState: () => state,
    subscribe(fn: () => void) {
      listeners.add(fn);
      return () => void listeners.delete(fn);
    },
    set(change: Partial<ScheduleSessionState>) {
      state = { ...state, ...change };
      for (const fn of listeners) fn();
    },
  };
}

function follow(first: Partial<ScheduleSessionState>) {
  const log: string[] = [];
  const session = fakeSession(first);
  const stop = startSampleScheduleSwitch(session, () => new Date(2026, 11, 30, 10).getTime(), {
    enter: (s) => log.push(`enter ${Object.keys(s.projects ?? {}).join()}`),
    leave: () => log.push("leave"),
  });
  return { log, session, stop };
}

describe("startSampleScheduleSwitch", () => {
  it.each<[string, Partial<ScheduleSessionState>, Partial<ScheduleSessionState>[], string[]]>([
    [
      "an example with the board: on once, however often the page changes",
      {},
      [{ saveStatus: { kind: "idle", at: 1 } }, {}],
      ["enter ns-1"],
    ],
    ["the example saved as the writer's project", {}, [{ storyExample: false, currentPath: "/oz.qlmr" }], ["enter ns-1", "leave"]],
    ["the example closed", {}, [{ ready: false, boards: [] }], ["enter ns-1", "leave"]],
    ["another example opened after it", {}, [{ namespace: "ns-2", boards: [other] }], ["enter ns-1", "leave"]],
    ["the example opened again", {}, [{ namespace: "ns-2" }], ["enter ns-1", "leave", "enter ns-2"]],
    ["the writer's own project holding such a board", { storyExample: false, currentPath: "/mine.qlmr" }, [{}], []],
    ["an example without the board", { boards: [other] }, [{}], []],
    ["an example still loading, then ready", { ready: false }, [{ ready: true }], ["enter ns-1"]],
  ])("%s", (_what, first, changes, expected) => {
    const { log, session } = follow(first);
    for (const c of changes) session.set(c);
    expect(log).toEqual(expected);
  });

  it("leaves sample mode when the page goes, and only then", () => {
    const on = follow({});
    on.stop();
    on.session.set({ namespace: "ns-3" });
    expect(on.log).toEqual(["enter ns-1", "leave"]);
    const off = follow({ storyExample: false });
    off.stop();
    expect(off.log).toEqual([]);
  });
});
