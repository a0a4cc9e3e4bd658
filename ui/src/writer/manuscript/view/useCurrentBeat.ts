// The beat being read: the one at the reading line of the scrolling
// document, looked up at most once a frame while it scrolls.

import { useEffect, useState, type RefObject } from "react";
import type { ManuscriptBeat } from "../model/manuscriptBeats";
import { currentBeatIndex } from "../model/manuscriptLayout";
import type { BeatRuntime } from "./beatRuntime";

/** The index in `beats` of the beat being read. */
export function useCurrentBeat(
  scroller: HTMLDivElement | null,
  beats: ManuscriptBeat[],
  beatsRef: RefObject<ManuscriptBeat[]>,
  runtime: RefObject<Map<string, BeatRuntime>>,
): number {
  const [current, setCurrent] = useState(0);

  useEffect(() => {
    if (!scroller) return;
    let frame: number | null = null;
    const look = () => {
      frame = null;
      const top = scroller.getBoundingClientRect().top;
      const tops = beatsRef.current.map((b) => {
        const el = runtime.current.get(b.id)?.el;
        return el ? el.getBoundingClientRect().top - top : Number.POSITIVE_INFINITY;
      });
      setCurrent(currentBeatIndex(tops, scroller.clientHeight));
    };
    const onScroll = () => {
      if (frame === null) frame = requestAnimationFrame(look);
    };
    scroller.addEventListener("scroll", onScroll, { passive: true });
    look();
    return () => {
      scroller.removeEventListener("scroll", onScroll);
      if (frame !== null) cancelAnimationFrame(frame);
    };
  }, [scroller, beats]);

  return current;
}
