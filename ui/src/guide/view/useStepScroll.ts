// Brings a step to the top of the article and highlights it for a moment;
// a second scroll after the pictures above it have had time to load keeps
// it there.

import { useEffect, useState, type RefObject } from "react";

const SECOND_SCROLL_MS = 400;
const HIGHLIGHT_MS = 1800;

/** Scrolls to `stepId` whenever `visit` changes; returns the step highlighted now. */
export function useStepScroll(container: RefObject<HTMLElement | null>, stepId: string | null, visit: string): string | null {
  const [highlighted, setHighlighted] = useState<string | null>(null);
  useEffect(() => {
    if (!stepId) {
      setHighlighted(null);
      return;
    }
    const scroll = () =>
      [...(container.current?.querySelectorAll<HTMLElement>("[data-step]") ?? [])]
        .find((el) => el.dataset.step === stepId)
        ?.scrollIntoView({ block: "start" });
    const frame = requestAnimationFrame(scroll);
    const again = window.setTimeout(scroll, SECOND_SCROLL_MS);
    setHighlighted(stepId);
    const off = window.setTimeout(() => setHighlighted(null), HIGHLIGHT_MS);
    return () => {
      cancelAnimationFrame(frame);
      window.clearTimeout(again);
      window.clearTimeout(off);
    };
  }, [container, stepId, visit]);
  return highlighted;
}
