// A heading that shrinks to fit its box: from 24 px down a pixel at a time,
// never under 15 px, until it neither overflows sideways nor runs past three
// lines; fitted again whenever the box changes size.

import { useLayoutEffect, useRef, type ElementType } from "react";

const START_PX = 24;
const MIN_PX = 15;
const LINE_HEIGHT = 1.375;
const MAX_LINES = 3;

/** Props of `FitTitle`. */
export interface FitTitleProps {
  text: string;
  as?: ElementType;
  className?: string;
}

/** A title set as large as fits, between 15 and 24 px. */
export function FitTitle({ text, as: Tag = "h3", className }: FitTitleProps) {
  const ref = useRef<HTMLElement>(null);

  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return;
    const fit = () => {
      let size = START_PX;
      el.style.fontSize = `${size}px`;
      while (size > MIN_PX && (el.scrollWidth > el.clientWidth + 1 || el.scrollHeight > Math.ceil(size * LINE_HEIGHT * MAX_LINES) + 1)) {
        size -= 1;
        el.style.fontSize = `${size}px`;
      }
    };
    fit();
    if (typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(fit);
    observer.observe(el.parentElement ?? el);
    return () => observer.disconnect();
  }, [text]);

  return (
    <Tag ref={ref} className={className} style={{ lineHeight: LINE_HEIGHT }}>
      {text}
    </Tag>
  );
}
