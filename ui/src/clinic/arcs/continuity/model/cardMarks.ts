// What a scene or stacked card shows of continuity while the checks are on:
// its day, the first warning about it, and which way a flash goes.

import { placeKey } from "../../../../planner/model";
import { dateText, storyDayText, type InferredDays } from "../../storydays/model";
import type { CheckedCard } from "./checkedCards";
import type { ContinuityWarning } from "./warnings";

export interface CardMark {
  /** The day text; a flash without a date says "no date yet". */
  day: string;
  /** The message of the first warning that names the card first, or null. */
  warning: string | null;
  flash: "back" | "forward" | null;
}

/** The marks of every checked card, by place key ("<slot>.p", "<slot>.<stack>"). */
export function cardMarks(
  cards: readonly CheckedCard[],
  inferred: InferredDays,
  warnings: readonly ContinuityWarning[],
): Map<string, CardMark> {
  const first = new Map<string, string>();
  for (const w of warnings) if (w.uids.length > 0 && !first.has(w.uids[0])) first.set(w.uids[0], w.message);
  const out = new Map<string, CardMark>();
  for (const c of cards) {
    const info = inferred.get(c.uid);
    if (!info) continue;
    const off = info.flashback || info.flashForward;
    out.set(placeKey(c.slot, c.stack), {
      day: storyDayText(info, dateText(c.date) || (off ? "no date yet" : "")),
      warning: first.get(c.uid) ?? null,
      flash: info.flashback ? "back" : info.flashForward ? "forward" : null,
    });
  }
  return out;
}
