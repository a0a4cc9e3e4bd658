// Underlines an editor's misspellings 700 ms after the last input, at once on
// opening and when the language changes; closing clears them. This is the one
// thing an editor needs to call.

import { deferred } from "../../../kit/deferred";
import type { SpellService } from "../spellService";
import { editorParagraphs } from "./editorParagraphs";
import { paintSpelling, type HighlightHost } from "./spellHighlight";

export const SPELL_QUIET_MS = 700;

export interface SpellUnderliner {
  /** After an input: check once the writer pauses. */
  schedule(): void;
  /** On opening and on a change of language: check now. */
  checkNow(): Promise<void>;
  /** On closing: drop a waiting check and clear the underlines. */
  dispose(): void;
  /** The underlined word at a point of the text, if any. */
  underlinedAt(node: Node, offset: number): Range | null;
}

export function spellUnderliner(editor: HTMLElement, service: SpellService, lang: () => unknown, host: HighlightHost): SpellUnderliner {
  let generation = 0;
  let disposed = false;
  let painted: Range[] = [];
  const check = async () => {
    if (disposed) return;
    const mine = ++generation;
    const read = editorParagraphs(editor);
    const found = await service.misspellings(read.paragraphs, lang());
    // A newer check, an edit in between or a closed editor: these ranges are stale.
    if (disposed || mine !== generation || !found) return;
    const ranges = [...found].flatMap(([key, tokens]) => tokens.map((t) => read.rangeOf(key, t)));
    painted = ranges;
    paintSpelling(host, editor, ranges);
  };
  const later = deferred(() => void check(), SPELL_QUIET_MS);
  return {
    schedule() {
      generation++;
      later.schedule();
    },
    checkNow: check,
    dispose() {
      disposed = true;
      later.cancel();
      painted = [];
      paintSpelling(host, editor, []);
    },
    underlinedAt(node, offset) {
      return painted.find((r) => r.startContainer === node && r.startOffset <= offset && offset <= r.endOffset) ?? null;
    },
  };
}
