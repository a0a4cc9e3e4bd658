// The Continuity panel's data for a small test board.

import { newNoteId, type StickyNote } from "../../../../planner/model";
import type { StoryDays } from "../../storydays/model";
import { storyBoard, type TestSlot } from "../../storydays/model/testStory";
import type { AgeRecords } from "./ages";
import type { ZoneInfo } from "./checkedCards";
import { createContinuityMemo, type ContinuityState } from "./continuityMemo";

export const NO_RECORDS: AgeRecords = { charProfiles: {}, charFacts: {}, charBackstory: {}, charBios: {} };

export interface TestProject {
  storyDays?: StoryDays;
  zones?: Record<string, ZoneInfo>;
  slotDates?: (string | null)[];
  records?: Partial<AgeRecords>;
  notes?: StickyNote[];
}

export function continuityOf(slots: readonly TestSlot[], project: TestProject = {}): ContinuityState {
  const board = storyBoard(slots, project.slotDates ? { slotDates: project.slotDates } : {});
  return createContinuityMemo()({
    board,
    storyDays: project.storyDays ?? {},
    zones: new Map(Object.entries(project.zones ?? {})),
    records: { ...NO_RECORDS, ...project.records },
    notes: project.notes ?? [],
  });
}

/** A quick note marked Continuity, with the fields given. */
export function continuityNote(over: Partial<StickyNote> = {}): StickyNote {
  return {
    id: newNoteId(1, () => 0.5),
    text: "",
    color: "#fff",
    category: null,
    chars: [],
    locations: null,
    arcs: null,
    done: false,
    createdAt: 1,
    slotIndex: null,
    stackPos: null,
    cardUid: null,
    boardId: null,
    plannerIds: null,
    action: "continuity",
    stem: null,
    ...over,
  };
}
