// Paints Spotlight's views over an editor without touching its text: each
// view and sense is a named highlight over the blocks near the screen, read
// again when the text settles, a view changes, or the page scrolls.

import { useCallback, useEffect, useMemo, useRef, type RefObject } from "react";
import { domLineBlocks } from "../../lineedit/domBlocks";
import { HighlightPainter, canPaintHighlights } from "../../lineedit/view/highlightPainter";
import { onScrollFrames, scrollerOf, staticRangeAt, visibleBlockWindow } from "../../lineedit/view/visibleBlocks";
import { spotlightSpans, type SpotlightInputs } from "../model";
import { ALL_SPOTLIGHT_MARKS, spotlightHighlightOf, type SpotlightMark } from "./spotlightHighlights";
import "./spotlight.css";

/** How long typing must pause before the views are read again. */
const SETTLE_MS = 700;

export function useSpotlightPainting(editor: RefObject<HTMLElement | null>, inputs: SpotlightInputs, tone: string): { edited(): void } {
  const inputsRef = useRef(inputs);
  inputsRef.current = inputs;
  const painters = useMemo(() => {
    const map = new Map<SpotlightMark, HighlightPainter>();
    for (const mark of ALL_SPOTLIGHT_MARKS) {
      const { name, priority } = spotlightHighlightOf(mark, tone);
      map.set(mark, new HighlightPainter(name, `${name}-repaint`, priority));
    }
    return map;
  }, [tone]);

  const paint = useCallback(() => {
    const root = editor.current;
    if (!root || !canPaintHighlights()) return;
    const active = inputsRef.current;
    const anyOn = active.views.size > 0 || active.senses.size > 0;
    if (!anyOn) {
      for (const p of painters.values()) p.clear();
      return;
    }
    const adapter = domLineBlocks(root);
    const blocks = adapter.readBlocks(null);
    const shown = visibleBlockWindow(adapter, blocks.length, scrollerOf(root));
    const byMark = new Map<SpotlightMark, Map<number, AbstractRange[]>>(ALL_SPOTLIGHT_MARKS.map((m) => [m, new Map()]));
    if (shown)
      for (let i = shown[0]; i <= shown[1]; i++) {
        for (const [mark, spans] of spotlightSpans(blocks[i].text, active)) {
          byMark.get(mark)!.set(
            i,
            spans.flatMap(([start, end]) => staticRangeAt(adapter, i, start, end) ?? []),
          );
        }
      }
    for (const [mark, map] of byMark) painters.get(mark)!.set(map, 0);
  }, [editor, painters]);

  // A change of view, sense, names or surface repaints at once.
  const key = `${[...inputs.views].sort().join()}|${[...inputs.senses].sort().join()}|${inputs.longSentence}|${inputs.names.join("\u0001")}|${inputs.objects.join("\u0001")}`;
  useEffect(() => {
    paint();
  }, [paint, key]);

  useEffect(() => {
    const root = editor.current;
    if (!root) return;
    const stopScrolling = onScrollFrames(root, paint);
    return () => {
      stopScrolling();
      for (const p of painters.values()) p.clear();
    };
  }, [editor, paint, painters]);

  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => void (timer.current && clearTimeout(timer.current)), []);
  const edited = useCallback(() => {
    if (inputsRef.current.views.size === 0 && inputsRef.current.senses.size === 0) return;
    if (timer.current) clearTimeout(timer.current);
    timer.current = setTimeout(() => {
      timer.current = null;
      paint();
    }, SETTLE_MS);
  }, [paint]);

  return { edited };
}
