// The Beat Writer header's senses: each sense's count, read again when the
// word count settles; the warning of a scene of some length that calls on
// no sense; and, in the "details" form with one sense marked, stepping
// through its marks, the current one painted stronger and scrolled clear of
// the editor's edge.

import { useCallback, useEffect, useMemo, useState, type RefObject } from "react";
import { domLineBlocks } from "../../lineedit/domBlocks";
import { HighlightPainter } from "../../lineedit/view/highlightPainter";
import { scrollerOf, staticRangeAt } from "../../lineedit/view/visibleBlocks";
import {
  lacksSensoryDetail,
  scrollToMark,
  senseTallies,
  senseWordRanges,
  stepLabel,
  stepMark,
  type Sense,
  type SenseTally,
} from "../model";

export interface SenseHeaderInput {
  editor: RefObject<HTMLElement | null>;
  /** The editor's word count: a new one means the text has settled. */
  words: number;
  threshold: number;
  marked: ReadonlySet<Sense>;
  /** "details" where Spotlight's reading views are not offered: there the header steps through one sense's marks. */
  form: "spotlight" | "details";
  /** The header is showing (nothing is counted while it is not). */
  shown: boolean;
}

export interface SenseStep {
  label: string;
  onPrev(): void;
  onNext(): void;
}

export interface SenseHeader {
  tallies: readonly SenseTally[];
  warn: boolean;
  step: SenseStep | null;
}

/** The marks of a sense in the editor, in reading order. */
function marksOf(root: HTMLElement, sense: Sense): StaticRange[] {
  const adapter = domLineBlocks(root);
  return adapter
    .readBlocks(null)
    .flatMap((b, i) => senseWordRanges(b.text, sense).flatMap(([s, e]) => staticRangeAt(adapter, i, s, e) ?? []));
}

export function useSenseHeader({ editor, words, threshold, marked, form, shown }: SenseHeaderInput): SenseHeader {
  const [tallies, setTallies] = useState<readonly SenseTally[]>([]);
  useEffect(() => setTallies(shown ? senseTallies(editor.current?.textContent ?? "") : []), [editor, words, shown]);

  const sense = shown && form === "details" && marked.size === 1 ? [...marked][0] : null;
  const [current, setCurrent] = useState(-1);
  const [count, setCount] = useState(0);
  const painters = useMemo(() => new Map<Sense, HighlightPainter>(), []);
  const painterOf = useCallback(
    (s: Sense) => {
      let p = painters.get(s);
      if (!p) painters.set(s, (p = new HighlightPainter(`qm-sense-cur-${s}`, `qm-sense-cur-${s}-repaint`, 5)));
      return p;
    },
    [painters],
  );

  // A new sense, or the text settled: the marks are counted again and stepping starts over.
  useEffect(() => {
    setCurrent(-1);
    const root = editor.current;
    setCount(sense && root ? marksOf(root, sense).length : 0);
    return () => {
      for (const p of painters.values()) p.clear();
    };
  }, [editor, sense, words, painters]);

  const step = (dir: -1 | 1) => {
    const root = editor.current;
    if (!root || !sense) return;
    const marks = marksOf(root, sense);
    const next = stepMark(current, marks.length, dir);
    setCount(marks.length);
    setCurrent(next);
    const mark = marks[next];
    if (!mark) return;
    painterOf(sense).set(new Map([[0, [mark]]]), 0);
    const live = root.ownerDocument.createRange();
    live.setStart(mark.startContainer, mark.startOffset);
    live.setEnd(mark.endContainer, mark.endOffset);
    const scroller = scrollerOf(root);
    const delta = scrollToMark(live.getBoundingClientRect(), scroller.getBoundingClientRect());
    if (delta) scroller.scrollTop += delta;
  };

  const warn = tallies.length > 0 && lacksSensoryDetail(tallies, words, threshold);
  return {
    tallies,
    warn,
    step: sense && count > 0 ? { label: stepLabel(current, count), onPrev: () => step(-1), onNext: () => step(1) } : null,
  };
}
