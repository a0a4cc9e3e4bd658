// Puts the schedule store in sample mode while the open Story Example holds
// the sample's board, and back to the writer's own schedule when it stops
// doing so, so the example's made-up history never reaches the writer's file.

import { dayOf } from "../model";
import type { Schedule } from "../model";
import { enterSampleSchedule, leaveSampleSchedule, liveBoards, type ScheduleSession } from "../store";
import { buildSampleSchedule, holdsSampleBoard } from "./sampleSchedule";

export interface SampleModeCalls {
  enter(partial: Partial<Schedule>): void;
  leave(): void;
}

const STORE_CALLS: SampleModeCalls = { enter: enterSampleSchedule, leave: leaveSampleSchedule };

/** Starts following `session`; returns the function that stops, leaving sample mode when it is on. */
export function startSampleScheduleSwitch(
  session: ScheduleSession,
  clock: () => number = Date.now,
  calls: SampleModeCalls = STORE_CALLS,
): () => void {
  // The project the sample was built for: built once per opening, so a change the writer makes in it lasts while it is open.
  let sampleFor: string | null = null;

  function follow(): void {
    const st = session.getState();
    const boards = st.ready && st.storyExample === true ? liveBoards(st) : [];
    const wanted = holdsSampleBoard(boards) ? st.namespace : null;
    if (wanted === sampleFor) return;
    if (sampleFor !== null) calls.leave();
    sampleFor = null;
    if (wanted === null) return;
    const sample = buildSampleSchedule({ today: dayOf(new Date(clock())), projectId: wanted, boards });
    if (!sample) return;
    sampleFor = wanted;
    calls.enter(sample);
  }

  const off = session.subscribe(follow);
  follow();
  return () => {
    off();
    if (sampleFor !== null) calls.leave();
    sampleFor = null;
  };
}
