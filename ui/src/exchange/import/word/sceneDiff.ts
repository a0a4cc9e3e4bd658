// What a scene shows and merges: the document's own marked runs, or, for a
// scene edited with tracking off, the note compared with what came back.

import { textHash } from "../../compile/exportSnapshot";
import { noteParagraphTexts } from "./noteBlocks";
import type { PlannedBeat } from "./planReview";
import type { ReviewRun } from "./reviewModel";
import { alignParagraphs } from "./wordDiff";

/** The paragraphs of a scene as shown and merged. */
export interface SceneDiff {
  paragraphs: ReviewRun[][];
  /** True when they come from comparing texts rather than from Word's own marks. */
  compared: boolean;
}

/**
 * The compared form is used for a clean scene changed without tracking whose
 * note is still the text that was sent (its hash is the export's): the note's
 * paragraphs against the returned ones. The document's sent text cannot serve
 * as that check, since the untracked edits are in it too.
 */
export function sceneDiff(p: PlannedBeat): SceneDiff {
  if (p.plan.untracked && p.plan.kind === "clean" && p.sentHash !== null) {
    const old = noteParagraphTexts(p.noteHtml);
    if (textHash(old.join("\n")) === p.sentHash) {
      const paragraphs = alignParagraphs(old, p.beat.returned).map((para) =>
        para.map((piece): ReviewRun => ({ ...piece, b: false, i: false, u: false, author: "", date: "" })),
      );
      return { paragraphs, compared: true };
    }
  }
  return { paragraphs: p.beat.paragraphs, compared: false };
}
