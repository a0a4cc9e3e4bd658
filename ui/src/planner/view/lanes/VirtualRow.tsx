// A lane's row of cards that draws only what is near the view: the lanes far
// above or below the scrolled board keep their height but hold no cards, and
// within a lane only the cards near its scrolled part are drawn. A board of
// thousands of cards then costs about as much as one screenful.
//
// When the cards change their look (a new card height), the frame that shows
// it draws only the cards on the screen: the cards beside them and the lanes
// below the view follow in the page's idle time, before anyone can scroll to them.
// Which lanes those are is reckoned before the change is drawn, from where each
// lane stands and how much the lanes above it will grow (`laneGrowth.ts`).

import { useCallback, useEffect, useLayoutEffect, useRef, useState, type ReactNode } from "react";
import { useAppSettings } from "../../../settings/hooks";
import { glideSettingOf, useGlide } from "../../../writer/manuscript";
import { laneWindow } from "../../model/laneModel";
import { afterDrawnIdle } from "./afterIdle";
import { addGrowth, growthAbove } from "./laneGrowth";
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
  /** The look of the row's cards: when it changes, the cards off the screen are drawn after those on it. */
  look?: string;
}

const NEAR_MARGIN = "900px 0px";

/** The latest the cards off the screen wait for idle time after a change of look. */
const SETTLE_TIMEOUT_MS = 400;

/** Where the row stood when last seen: on the screen, or wholly below it. */
interface Place {
  visible: boolean;
  below: boolean;
}

/**
 * Whether a row will stand wholly below the board's view once the rows above it have grown by
 * `growth`: read before the change is drawn, when the layout is still clean. Out of a board,
 * where it stood last is all there is to go by.
 */
function belowAfter(el: HTMLElement | null, growth: number, last: Place): boolean {
  const root = el?.closest(".qm-board");
  if (!el || !root) return !last.visible && last.below;
  return el.getBoundingClientRect().top + growth >= root.getBoundingClientRect().bottom;
}

function onScreen(el: HTMLElement, root: Element | null): boolean {
  const r = el.getBoundingClientRect();
  const view = root ? root.getBoundingClientRect() : { top: 0, bottom: window.innerHeight };
  return r.bottom > view.top && r.top < view.bottom;
}

/** A row of cards drawn near the view only. */
export function VirtualRow({ items, tail, estimateHeight, revealIndex, initiallyNear = false, look = "" }: VirtualRowProps) {
  const row = useRef<HTMLDivElement | null>(null);
  const [near, setNear] = useState(initiallyNear);
  const place = useRef<Place>({ visible: true, below: false });
  // A new look settles in two steps: the cards on the screen at once, the rest once the page is idle.
  const [seenLook, setSeenLook] = useState(look);
  const [settling, setSettling] = useState(false);
  // A lane that will stand wholly below the view once the lanes above it have their new height
  // keeps its place (and its height) until then.
  const [below, setBelow] = useState(false);
  const height = useRef<number | null>(null);
  // The row's height in each look it was drawn at, and the board's estimate for the look it shows.
  const heights = useRef(new Map<string, number>());
  const [seenEstimate, setSeenEstimate] = useState(estimateHeight);
  if (seenLook !== look) {
    setSeenLook(look);
    setSettling(true);
    setSeenEstimate(estimateHeight);
    const willBeBelow = belowAfter(row.current, growthAbove(), place.current);
    setBelow(willBeBelow);
    if (near && !willBeBelow) {
      const now = height.current ?? seenEstimate;
      addGrowth((heights.current.get(look) ?? (now * estimateHeight) / seenEstimate) - now);
    }
  }
  const held = settling && near && below;
  const heldNow = useRef(held);
  useLayoutEffect(() => {
    heldNow.current = held;
  });
  const drawn = near && !held;
  // The drawn row glides along the board with the wheel as the settings ask.
  const [rowEl, setRowEl] = useState<HTMLDivElement | null>(null);
  const attachRow = useCallback((el: HTMLDivElement | null) => {
    row.current = el;
    setRowEl(el);
  }, []);
  useGlide(drawn ? rowEl : null, "x", glideSettingOf(useAppSettings().appearance.smoothScroll));
  const [scroll, setScroll] = useState({ left: 0, width: typeof window === "undefined" ? 1300 : window.innerWidth });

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
    const seen = new IntersectionObserver(
      (entries) => {
        const e = entries[entries.length - 1];
        const below = !e.isIntersecting && e.rootBounds !== null && e.boundingClientRect.top >= e.rootBounds.bottom;
        place.current = { visible: e.isIntersecting, below };
        // A held lane the board scrolled onto the screen draws; one the change itself moved there waits for idle time.
        if (e.isIntersecting && heldNow.current) setSettling(false);
      },
      { root },
    );
    seen.observe(el);
    return () => {
      io.disconnect();
      seen.disconnect();
    };
  }, []);

  useEffect(() => {
    if (!settling) return;
    // A scroll of the board may bring a held lane on: every lane then draws as it would have.
    const root = row.current?.closest(".qm-board");
    const end = () => setSettling(false);
    root?.addEventListener("scroll", end, { passive: true, once: true });
    const cancel = afterDrawnIdle(end, SETTLE_TIMEOUT_MS);
    return () => {
      cancel();
      root?.removeEventListener("scroll", end);
    };
  }, [settling]);

  // A held lane that the change brought onto the screen draws its cards before the frame is shown.
  useLayoutEffect(() => {
    const el = row.current;
    if (held && el && onScreen(el, el.closest(".qm-board"))) setSettling(false);
  }, [held]);

  useEffect(() => {
    const el = row.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    // The observer also keeps the drawn height for when the row goes far: it is told
    // after layout, where reading the height forces no layout of its own on every draw.
    const ro = new ResizeObserver(() => {
      setScroll((s) => (s.width === el.clientWidth ? s : { ...s, width: el.clientWidth }));
      if (drawn && el.offsetHeight > 0) {
        height.current = el.offsetHeight;
        heights.current.set(look, el.offsetHeight);
      }
    });
    ro.observe(el);
    return () => ro.disconnect();
  }, [drawn, look]);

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
    setSettling(false);
    if (!el || frame.current) return;
    frame.current = requestAnimationFrame(() => {
      frame.current = 0;
      setScroll({ left: el.scrollLeft, width: el.clientWidth });
    });
  };

  if (!drawn) {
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
    settling ? 0 : undefined,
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
