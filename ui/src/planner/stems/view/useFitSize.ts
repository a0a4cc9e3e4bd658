// The font size a line is set at to fill a box on screen, measured on a
// canvas in the line's own face and measured again when the box resizes or
// a face finishes loading.

import { useEffect, useLayoutEffect, useState, type RefObject } from "react";
import { fitFontSize, wrapLines, type Measure } from "../model";
import { canvasFace } from "../index";

let measureCtx: CanvasRenderingContext2D | null | undefined;

function ctx(): CanvasRenderingContext2D | null {
  if (measureCtx === undefined) {
    try {
      measureCtx = typeof document === "undefined" ? null : document.createElement("canvas").getContext("2d");
    } catch {
      measureCtx = null;
    }
  }
  return measureCtx;
}

/** A measure of text in a typeface; a rough one where the page has no canvas (tests). */
export function faceMeasure(font: string): Measure {
  const face = canvasFace(font);
  const c = ctx();
  return (text, size) => {
    const spacing = face.tracking * size * Math.max(0, text.length - 1);
    if (!c) return text.length * size * 0.55 + spacing;
    c.font = face.font(size);
    return c.measureText(text).width + spacing;
  };
}

/** The box's inner size, followed as it resizes. */
export function useBoxSize(ref: RefObject<HTMLElement | null>): { width: number; height: number } {
  const [size, setSize] = useState({ width: 0, height: 0 });
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return;
    const read = () =>
      setSize((s) => (s.width === el.clientWidth && s.height === el.clientHeight ? s : { width: el.clientWidth, height: el.clientHeight }));
    read();
    if (typeof ResizeObserver === "undefined") return;
    const ro = new ResizeObserver(read);
    ro.observe(el);
    return () => ro.disconnect();
  }, [ref]);
  return size;
}

/** A counter that moves when a web font finishes loading, so fitted text is fitted again. */
export function useFontsLoaded(): number {
  const [n, setN] = useState(0);
  useEffect(() => {
    const fonts = typeof document !== "undefined" ? document.fonts : undefined;
    if (!fonts?.addEventListener) return;
    const bump = () => setN((v) => v + 1);
    fonts.addEventListener("loadingdone", bump);
    void fonts.ready.then(bump);
    return () => fonts.removeEventListener("loadingdone", bump);
  }, []);
  return n;
}

export interface Fitted {
  size: number;
  lines: number;
}

/** The size a text fits its box at, within a range, and how many lines it takes. */
export function fitToBox(
  text: string,
  font: string,
  box: { width: number; height: number },
  range: { min: number; max: number },
  lineHeight: number,
): Fitted {
  if (box.width <= 0 || box.height <= 0 || text.trim() === "") return { size: range.min, lines: 1 };
  const m = faceMeasure(font);
  const size = fitFontSize(text, { ...box, lineHeight, ...range }, m);
  return { size, lines: wrapLines(text, size, box.width, m).length };
}
