// What the split view's chooser lists: the open beat's saved drafts, to read
// beside it, then every other beat of the board in board order, the stacked
// ones under their slot's card.

import type { NavBeat } from "../../model/beatWriterRequest";
import { isDraft, stageIndex, type BeatVersion } from "../../versions/model/beatVersion";

/** A saved draft of the open beat, opened read-only. */
export interface DraftChoice {
  ts: number;
  label: string;
  /** When it was kept, as the chooser prints it. */
  date: string;
  html: string;
}

/** Another beat of the board, opened for editing. */
export interface BeatChoice {
  slotIdx: number;
  stackIdx: number;
  label: string;
  /** Its title, or "Untitled". */
  title: string;
  /** A stacked card, listed indented under its slot's card. */
  stacked: boolean;
}

export interface SplitChoices {
  drafts: DraftChoice[];
  beats: BeatChoice[];
}

/** The chooser's lists for the beat open at `open`, with `versions` its drafts and takes; `dateOf` prints a draft's time. */
export function splitChoices(
  navSeq: readonly NavBeat[],
  open: { slotIdx: number; stackIdx: number },
  versions: readonly BeatVersion[],
  dateOf: (ms: number) => string,
): SplitChoices {
  const drafts = versions
    .filter(isDraft)
    .map((v, at) => ({ v, at }))
    .sort((a, b) => stageIndex(a.v.stage) - stageIndex(b.v.stage) || a.at - b.at)
    .map(({ v }) => ({ ts: v.ts, label: v.label, date: dateOf(v.ts), html: v.html }));
  const beats = navSeq
    .filter((b) => b.slotIdx !== open.slotIdx || b.stackIdx !== open.stackIdx)
    .map((b) => ({
      slotIdx: b.slotIdx,
      stackIdx: b.stackIdx,
      label: b.label,
      title: b.title.trim() !== "" ? b.title.trim() : "Untitled",
      stacked: b.stackIdx >= 0,
    }));
  return { drafts, beats };
}

/** The title of a draft opened beside its beat: the draft's label, " · " and the beat's title. */
export function draftPaneTitle(draftLabel: string, beatTitle: string): string {
  return `${draftLabel} · ${beatTitle.trim() !== "" ? beatTitle.trim() : "Untitled"}`;
}
