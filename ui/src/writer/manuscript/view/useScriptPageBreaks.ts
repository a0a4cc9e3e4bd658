// The page breaks of a screenplay while it is read or edited as text: where
// each later page of the paginated script starts, marked in the beat that
// holds it, placed again after an edit, a resize or the fonts coming in.

import { useCallback, useEffect, useRef, useState, type RefObject } from "react";
import { beatKeyOf, type ManuscriptBeat } from "../model/manuscriptBeats";
import { breakLabels, locatePageBreaks } from "../model/pageBreaks";
import type { BeatRuntime } from "./beatRuntime";
import type { ManuscriptViewProps } from "./manuscriptProps";
import { rectOf } from "./ranges";
import type { Mode } from "./useModeSwitch";

/** A page-break mark: where it sits in its beat's box and what it says. */
export interface BreakMark {
  id: string;
  top: number;
  left: number;
  more: string | null;
  page: string;
  contd: string | null;
}

/** What the page breaks are placed from. */
export interface ScriptPageBreaksInput {
  propsRef: RefObject<ManuscriptViewProps>;
  screenplay: boolean;
  mode: Mode;
  runtime: RefObject<Map<string, BeatRuntime>>;
  beats: ManuscriptBeat[];
  /** Set here to the function that places the marks again shortly. */
  schedule: RefObject<() => void>;
}

/** The page-break marks of the beat editors; none unless a screenplay's book gives its page starts. */
export function useScriptPageBreaks({ propsRef, screenplay, mode, runtime, beats, schedule }: ScriptPageBreaksInput): BreakMark[] {
  const [breaks, setBreaks] = useState<BreakMark[]>([]);
  const breakTimer = useRef<ReturnType<typeof setTimeout> | null>(null);

  const drawBreaks = useCallback(async () => {
    const book = propsRef.current.book;
    if (!screenplay || !book?.pageStarts || mode === "pages") {
      setBreaks([]);
      return;
    }
    const starts = await book.pageStarts();
    const out: BreakMark[] = [];
    for (const [id, rt] of runtime.current) {
      if (!rt.el) continue;
      const host = rt.el.getBoundingClientRect();
      for (const spot of locatePageBreaks(rt.el, beatKeyOf(rt.slot, rt.stack), starts)) {
        const r = document.createRange();
        r.setStart(spot.node, spot.offset);
        r.collapse(true);
        const rect = rectOf(r);
        out.push({
          id: `${id}-${spot.page}`,
          top: rect.top - host.top + rt.el.offsetTop,
          left: rect.left - host.left,
          ...breakLabels(spot),
        });
      }
    }
    setBreaks(out);
  }, [mode, screenplay]);

  schedule.current = () => {
    if (breakTimer.current) clearTimeout(breakTimer.current);
    breakTimer.current = setTimeout(() => void drawBreaks(), 50);
  };

  useEffect(() => {
    schedule.current();
    const redo = () => schedule.current();
    window.addEventListener("resize", redo);
    const fonts = (document as Document & { fonts?: { ready?: Promise<unknown> } }).fonts;
    void fonts?.ready?.then(redo, () => {});
    return () => {
      window.removeEventListener("resize", redo);
      if (breakTimer.current) clearTimeout(breakTimer.current);
    };
  }, [drawBreaks, beats]);

  return breaks;
}
