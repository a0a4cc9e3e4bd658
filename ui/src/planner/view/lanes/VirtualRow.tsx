// A lane's row of cards that draws only what is near the view: the lanes far
// above or below the scrolled board keep their height but hold no cards, and
// within a lane only the cards near its scrolled part are drawn. A board of
// thousands of cards then costs about as much as one screenful.

import { useCallback, useEffect, useRef, useState, type ReactNode } from "react";
import { useAppSettings } from "../../../settings/hooks";
import { glideSettingOf, useGlide } from "../../../writer/manuscript";
import { laneWindow } from "../../model/laneModel";
import "./VirtualRow.css";

/** One item of a row: its key, its width (gap included) and how it is drawn. */
export interface RowItem {
  key: string | number;
  width: number;
  render: () => ReactNode;
}

/** Props of `VirtualRow`. */
export interface VirtualRowProps {
  items: readonly RowItem[];
  /** Drawn after the items (the lane's adders). */
  tail?: ReactNode;
  /** The row's height before it was ever drawn. */
  estimateHeight: number;
  /** An item to bring into view, or null. */
  revealIndex?: number | null;
  /** Drawn at once, before the first look at where it is (the lanes at the top of the board). */
  initiallyNear?: boolean;
}

const NEAR_MARGIN = "900px 0px";

/** A row of cards drawn near the view only. */
export function VirtualRow({ items, tail, estimateHeight, revealIndex, initiallyNear = false }: VirtualRowProps) {
  const row = useRef<HTMLDivElement | null>(null);
  const [near, setNear] = useState(initiallyNear);
  // The drawn row glides along the board with the wheel as the settings ask.
  const [rowEl, setRowEl] = useState<HTMLDivElement | null>(null);
  const attachRow = useCallback((el: HTMLDivElement | null) => {
    row.current = el;
    setRowEl(el);
  }, []);
  useGlide(near ? rowEl : null, "x", glideSettingOf(useAppSettings().appearance.smoothScroll));
  const [scroll, setScroll] = useState({ left: 0, width: typeof window === "undefined" ? 1300 : window.innerWidth });
  const height = useRef<number | null>(null);

  useEffect(() => {
    const el = row.current;
    if (!el) return;
    if (typeof IntersectionObserver === "undefined") {
      setNear(true);
      return;
    }
    const root = el.closest(".qm-board");
    const io = new IntersectionObserver((entries) => setNear(entries.some((e) => e.isIntersecting)), { root, rootMargin: NEAR_MARGIN });
    io.observe(el);
    return () => io.disconnect();
  }, []);

  useEffect(() => {
    const el = row.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    // The observer also keeps the drawn height for when the row goes far: it is told
    // after layout, where reading the height forces no layout of its own on every draw.
    const ro = new ResizeObserver(() => {
      setScroll((s) => (s.width === el.clientWidth ? s : { ...s, width: el.clientWidth }));
      if (near && el.offsetHeight > 0) height.current = el.offsetHeight;
    });
    ro.observe(el);
    return () => ro.disconnect();
  }, [near]);

  useEffect(() => {
    if (revealIndex === null || revealIndex === undefined || !row.current) return;
    let x = 0;
    for (let i = 0; i < revealIndex && i < items.length; i++) x += items[i].width;
    const el = row.current;
    if (x < el.scrollLeft || x + 212 > el.scrollLeft + el.clientWidth) el.scrollTo?.({ left: Math.max(0, x - 40), behavior: "smooth" });
  }, [revealIndex, items]);

  const frame = useRef(0);
  const onScroll = () => {
    const el = row.current;
    if (!el || frame.current) return;
    frame.current = requestAnimationFrame(() => {
      frame.current = 0;
      setScroll({ left: el.scrollLeft, width: el.clientWidth });
    });
  };

  if (!near) {
    return (
      <div
        ref={attachRow}
        className="qm-lane-row qm-lane-row-far"
        style={{ height: height.current ?? estimateHeight }}
        aria-hidden="true"
      />
    );
  }
  const win = laneWindow(
    items.map((i) => i.width),
    scroll.left,
    scroll.width,
  );
  return (
    <div ref={attachRow} className="qm-lane-row" onScroll={onScroll}>
      {win.before > 0 ? <div className="qm-row-spacer" style={{ width: win.before }} /> : null}
      {items.slice(win.first, win.last + 1).map((item) => (
        <div key={item.key} className="qm-cell" style={{ width: item.width }}>
          {item.render()}
        </div>
      ))}
      {win.after > 0 ? <div className="qm-row-spacer" style={{ width: win.after }} /> : null}
      {tail}
    </div>
  );
}
