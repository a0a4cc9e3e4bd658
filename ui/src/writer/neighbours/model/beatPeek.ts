// The neighbouring beats the Beat Writer shows at the sides of the page:
// what each peek carries, how it is named for a screen reader and a tooltip,
// and the colour of its status chip.

import { STAGE_META, normStatus, stageLabel, statusIsDone } from "../../../planner/model";

/** A neighbouring beat as the planner describes it. */
export interface BeatPeek {
  /** The board label ("01b", "01b.2"). */
  label: string;
  title: string;
  /** The card's status ("draft2", "done", "draft3+done"), or none. */
  status: string | null;
  /** Up to four of its characters. */
  chars: readonly string[];
  words: number;
}

export type PeekSide = "prev" | "next";

/** At most this many characters show on a peek. */
export const PEEK_CHARS = 4;

/** A done beat's chip, whatever stage it was finished at. */
export const DONE_CHIP_COLOR = "#99b898";

/** "Previous beat: 01b The quay", "Next beat: 02 Untitled". */
export function peekName(side: PeekSide, peek: Pick<BeatPeek, "label" | "title">): string {
  const title = peek.title.trim() !== "" ? peek.title.trim() : "Untitled";
  return `${side === "prev" ? "Previous" : "Next"} beat: ${peek.label} ${title}`;
}

/** The status chip: its text and colour, or null for a beat not started. */
export function peekChip(status: string | null | undefined): { label: string; color: string } | null {
  const label = stageLabel(status);
  if (label === null) return null;
  if (statusIsDone(status)) return { label, color: DONE_CHIP_COLOR };
  const stage = normStatus(status);
  return { label, color: (stage && STAGE_META[stage]?.color) || STAGE_META.wip.color };
}

/** "1 word", "1,240 words". */
export function peekWords(words: number): string {
  return `${words.toLocaleString("en-US")} ${words === 1 ? "word" : "words"}`;
}
