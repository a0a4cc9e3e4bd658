// A clipped text that shows the rest when the writer lingers: when it runs
// past its box by more than 4 px its lower edge fades, and hovering (or
// holding a touch for 400 ms) scrolls it up at 50 px a second, held between
// 2 and 9 seconds; leaving brings it back in 0.6 s.

import { useLayoutEffect, useRef, useState, type CSSProperties } from "react";
import "./cards.css";

const OVERFLOW_PX = 4;
const HOLD_MS = 400;

/** How long the scroll over `overflow` pixels takes, in seconds. */
export function scrollSeconds(overflow: number): number {
  return Math.max(2, Math.min(overflow / 50, 9));
}

/** Props of `ScrollingText`. */
export interface ScrollingTextProps {
  text: string;
  className?: string;
}

/** A definition that scrolls on hover when it does not fit. */
export function ScrollingText({ text, className }: ScrollingTextProps) {
  const box = useRef<HTMLDivElement>(null);
  const inner = useRef<HTMLParagraphElement>(null);
  const [overflow, setOverflow] = useState(0);
  const [rolling, setRolling] = useState(false);
  const hold = useRef<ReturnType<typeof setTimeout> | null>(null);
  const held = useRef(false);

  useLayoutEffect(() => {
    const measure = () => {
      if (box.current && inner.current) setOverflow(Math.max(0, inner.current.scrollHeight - box.current.clientHeight));
    };
    measure();
    if (typeof ResizeObserver === "undefined" || !box.current) return;
    const observer = new ResizeObserver(measure);
    observer.observe(box.current);
    return () => observer.disconnect();
  }, [text]);

  const scrolls = overflow > OVERFLOW_PX;
  const style: CSSProperties =
    rolling && scrolls
      ? { transform: `translateY(-${overflow}px)`, transition: `transform ${scrollSeconds(overflow)}s linear` }
      : { transform: "translateY(0)", transition: "transform 0.6s ease-out" };
  const cancelHold = () => {
    if (hold.current !== null) clearTimeout(hold.current);
    hold.current = null;
  };

  return (
    <div
      ref={box}
      className={`qm-scroll-text${scrolls ? " is-overflowing" : ""}${rolling && scrolls ? " is-rolling" : ""} ${className ?? ""}`}
      onMouseEnter={() => setRolling(true)}
      onMouseLeave={() => setRolling(false)}
      onTouchStart={() => {
        held.current = false;
        cancelHold();
        hold.current = setTimeout(() => {
          held.current = true;
          setRolling(true);
        }, HOLD_MS);
      }}
      onTouchMove={cancelHold}
      onTouchEnd={(e) => {
        cancelHold();
        if (held.current) {
          // The hold scrolled the text; the tap that ends it opens nothing.
          e.preventDefault();
          e.stopPropagation();
          setRolling(false);
        }
      }}
    >
      <p ref={inner} style={style}>
        {text}
      </p>
    </div>
  );
}
