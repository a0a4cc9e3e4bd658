// The sentences of the editorial changes view and of applying it.

import { DRAFT_STAGES, draftLabel, stageIndex } from "../../../writer/versions";
import type { BeatPlan } from "./planReview";

const plural = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

/** "3 scenes came back from A and B · 1 of 3 reviewed". */
export function headerLine(count: number, authors: readonly string[], reviewed: number): string {
  const from = authors.length > 0 ? ` from ${authors.join(" and ")}` : "";
  return `${plural(count, "scene", "scenes")} came back${from} · ${reviewed} of ${count} reviewed`;
}

/** The accept button of a scene that can be applied. */
export function acceptLabel(plan: BeatPlan): string {
  if (plan.applyAs === "take") return "Accept as a take";
  if (plan.targetStage === null) return `Accept into ${draftLabel("draft2")}`;
  const next = DRAFT_STAGES[Math.min(DRAFT_STAGES.length - 1, stageIndex(plan.targetStage) + 1)];
  const label = draftLabel(next);
  return `Accept into ${label.trim() === "" ? "the next draft" : label}`;
}

export function footerLine(accepted: number): string {
  return accepted === 0
    ? "Accepting marks a scene. Nothing is written until you apply."
    : `${plural(accepted, "scene", "scenes")} accepted, not yet written`;
}

export const UNTRACKED_WARNING =
  "Some of this was changed with track changes switched off, so Word records no author for it. Those edits are shown here because the text differs from the copy that was sent, which is the only way they can be found at all.";

export const NEEDS_NEW_FILE =
  "Nothing was changed. An editorial pass writes to many scenes at once, so it needs to go into a new file first.";

/** The sentence naming the scenes left as they were, or null with none. */
export function leftAloneText(titles: readonly string[]): string | null {
  if (titles.length === 0) return null;
  if (titles.length === 1) return `"${titles[0]}" was left as it is. No change to its text could be found to apply.`;
  return `${titles.length} scenes were left as they are. No change to their text could be found to apply: ${titles.join(", ")}.`;
}

/** The label versions landed by one pass carry. */
export function passLabel(targetStage: string): string {
  return `Editorial pass on ${draftLabel(targetStage)}`;
}

/** The first 90 characters of a comment's anchor. */
export function anchorExcerpt(anchor: string): string {
  return `on “${[...anchor].slice(0, 90).join("")}”`;
}
