// Underlines an editor's misspellings 700 ms after the last change of its
// text (typed, or put there by the editor: a restored draft, a suggestion), at
// once on opening and when the language changes; closing clears them. Only
// the misspellings on or near the screen are underlined, and scrolling
// underlines those that come near it.

import { deferred } from "../../../kit/deferred";
import type { SpellService } from "../spellService";
import { editorParagraphs } from "./editorParagraphs";
import { onScrollFrames, scrollerOf } from "../../../kit/scrollFrames";
import { keepUnderlined, type HighlightHost } from "./spellHighlight";
import { visibleRanges } from "./visibleRanges";

export const SPELL_QUIET_MS = 700;

export interface SpellUnderliner {
  /** After an input: check once the writer pauses (changes to the text call it by themselves). */
  schedule(): void;
  /** On opening and on a change of language: check now; the misspellings in document order, or null when the dictionary is unavailable or the editor closed. */
  checkNow(): Promise<Range[] | null>;
  /** On closing: drop a waiting check and clear the underlines. */
  dispose(): void;
  /** The underlined word at a point of the text, if any. */
  underlinedAt(node: Node, offset: number): Range | null;
}

export function spellUnderliner(editor: HTMLElement, service: SpellService, lang: () => unknown, host: HighlightHost): SpellUnderliner {
  let generation = 0;
  let disposed = false;
  // Every misspelling of the last check, and those on or near the screen, which are underlined.
  let found: Range[] = [];
  let painted = new Set<Range>();
  const paint = () => {
    const shown = new Set(disposed ? [] : visibleRanges(found, scrollerOf(editor)));
    host.remove([...painted].filter((r) => !shown.has(r)));
    host.add([...shown].filter((r) => !painted.has(r)));
    painted = shown;
  };
  const check = async (): Promise<Range[] | null> => {
    if (disposed) return null;
    const mine = ++generation;
    const read = editorParagraphs(editor);
    const words = await service.misspellings(read.paragraphs, lang());
    if (disposed || !words) return null;
    // An edit or another check came in between: these ranges are stale, so read the text as it is now.
    if (mine !== generation) return check();
    found = keepUnderlined(
      found,
      [...words].flatMap(([key, tokens]) => tokens.map((t) => read.rangeOf(key, t))),
    );
    paint();
    return found;
  };
  const later = deferred(() => void check(), SPELL_QUIET_MS);
  const schedule = () => {
    generation++;
    later.schedule();
  };
  // Text the editor replaces without an input event is checked like typing.
  const watcher = typeof MutationObserver === "undefined" ? null : new MutationObserver(schedule);
  watcher?.observe(editor, { childList: true, characterData: true, subtree: true });
  const stopScrolling = onScrollFrames(editor, paint);
  return {
    schedule,
    checkNow: check,
    dispose() {
      disposed = true;
      watcher?.disconnect();
      later.cancel();
      stopScrolling();
      found = [];
      paint();
    },
    underlinedAt(node, offset) {
      return found.find((r) => r.startContainer === node && r.startOffset <= offset && offset <= r.endOffset) ?? null;
    },
  };
}
