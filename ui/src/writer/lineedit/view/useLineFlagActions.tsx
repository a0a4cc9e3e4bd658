// What an editor does with a flag: the fix typed into the editor, the place
// allowed in the project's sheet (asking, on the third time, whether to stop
// flagging the key), the key silenced here or everywhere, the check turned off.

import { useState, type ReactNode } from "react";
import { updateSettings } from "../../../settings";
import { allowLineFlag, lineKeyLabel, neverAskAgain, silenceEverywhere, silenceInProject, turnOffCheck, type LineHit } from "../model";
import type { LineSheetPort } from "../lineSheetPort";
import type { LineFlagActions } from "./LineFlagDetails";
import { LineLearnQuestion } from "./LineLearnQuestion";

/** Where a flag sits: its beat's key for the sheet, and its editor. */
export interface LineFlagPlace {
  beatKey: string;
  /** The editor range of a block's offsets. */
  rangeOf(block: number, start: number, end: number): Range | null;
  editor(): HTMLElement | null;
  /** After the fix is typed (the editor's own input handling may not hear of it). */
  afterFix?(): void;
}

export interface LineFlagKit {
  actionsFor(place: LineFlagPlace): LineFlagActions;
  /** The "stop flagging it?" question while it is asked. */
  question: ReactNode;
}

export function useLineFlagActions(sheet: LineSheetPort | null | undefined): LineFlagKit {
  const [learning, setLearning] = useState<LineHit | null>(null);

  const actionsFor = (place: LineFlagPlace): LineFlagActions => ({
    fix: (hit) => {
      const fix = hit.fix;
      const range = fix ? place.rangeOf(hit.block, fix.start, fix.end) : null;
      const sel = document.getSelection();
      if (!fix || !range || !sel) return;
      place.editor()?.focus();
      sel.removeAllRanges();
      sel.addRange(range);
      // Typed, so the editor's undo and commit see it.
      if (fix.replacement) document.execCommand("insertText", false, fix.replacement);
      else document.execCommand("delete");
      place.afterFix?.();
    },
    ...(sheet
      ? {
          allowHere: (hit: LineHit) => {
            let ask = false;
            sheet.update((current) => {
              const next = allowLineFlag(current, { beat: place.beatKey, key: hit.key, ctx: hit.ctx });
              ask = next.ask;
              return next.sheet;
            });
            if (ask) setLearning(hit);
          },
          stopInProject: (hit: LineHit) => sheet.update((current) => silenceInProject(current, hit.key)),
        }
      : {}),
    stopEverywhere: (hit) =>
      updateSettings((s) => ({ ...s, writing: { ...s.writing, lineIgnore: silenceEverywhere(s.writing.lineIgnore, hit.key) } })),
    turnOff: (hit) =>
      updateSettings((s) => ({ ...s, writing: { ...s.writing, lineChecksOff: turnOffCheck(s.writing.lineChecksOff, hit.check) } })),
  });

  const question =
    learning && sheet ? (
      <LineLearnQuestion
        label={lineKeyLabel(learning.key)}
        inProject={() => {
          sheet.update((current) => silenceInProject(current, learning.key));
          setLearning(null);
        }}
        everywhere={() => {
          updateSettings((s) => ({ ...s, writing: { ...s.writing, lineIgnore: silenceEverywhere(s.writing.lineIgnore, learning.key) } }));
          setLearning(null);
        }}
        neverAsk={() => {
          sheet.update((current) => neverAskAgain(current, learning.key));
          setLearning(null);
        }}
      />
    ) : null;

  return { actionsFor, question };
}
