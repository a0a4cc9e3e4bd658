// The story band: a strip that plays through the book one step at a time,
// following the chosen names, with play, step buttons, the names' chips and
// a hover card per step.

import { useEffect, useLayoutEffect, useMemo, useRef, useState } from "react";
import {
  PLAY_STEP_MS,
  bandChips,
  bandGeometry,
  bandHeight,
  bandHover,
  bandLines,
  bandOffset,
  bandSteps,
  bandSummary,
  nextShown,
  playStart,
  positionAt,
  previousShown,
  snapToShown,
  stepButtonTitles,
  unitOf,
  type BandEndTexts,
  type StoryTimeline,
} from "../model";
import { BandStrip } from "./BandStrip";
import { BandHoverCard } from "./BandHoverCard";
import { useBandLines } from "./useBandLines";
import "./storyBand.css";

export interface StoryBandProps {
  timeline: StoryTimeline;
  /** −1 before the story, steps.length after the end. */
  pos: number;
  onPos(pos: number): void;
  who: readonly string[];
  heading?: string | null;
  colourOf(name: string): string;
  ends: BandEndTexts;
}

const typing = (t: EventTarget | null) =>
  t instanceof HTMLElement && (t.isContentEditable || t.closest("input, textarea, select, [contenteditable='true']") !== null);

export function StoryBand({ timeline, pos, onPos, who, heading = null, colourOf, ends }: StoryBandProps) {
  const [showGaps, setShowGaps] = useState(false);
  const [playing, setPlaying] = useState(false);
  const [hover, setHover] = useState<{ pos: number; x: number } | null>(null);
  const [linesOn, toggleLines] = useBandLines();
  const [width, setWidth] = useState(0);
  const [drag, setDrag] = useState<{ offset: number } | null>(null);
  const stripRef = useRef<HTMLDivElement>(null);

  const n = timeline.steps.length;
  const unit = unitOf(timeline);
  const band = useMemo(() => bandSteps(timeline, who, showGaps), [timeline, who, showGaps]);
  const geometry = useMemo(() => bandGeometry(timeline, band.shown), [timeline, band.shown]);
  const allLines = useMemo(() => bandLines(timeline, who, band.together, band.shown), [timeline, who, band]);
  const chips = bandChips(timeline, who);
  const summary = bandSummary(who, band.featured, unit);
  const titles = stepButtonTitles(unit);
  const height = bandHeight(who.length, 0);

  // The position follows the latest props inside timers and key handlers.
  const posRef = useRef(pos);
  posRef.current = pos;
  const shownRef = useRef(band.shown);
  shownRef.current = band.shown;
  const onPosRef = useRef(onPos);
  onPosRef.current = onPos;

  // When the featured steps change, a position on a step now hidden moves to the nearest shown one.
  const shownKey = band.shown.map((s) => (s ? 1 : 0)).join("");
  useEffect(() => {
    const snapped = snapToShown(shownRef.current, posRef.current);
    if (snapped !== posRef.current) onPosRef.current(snapped);
  }, [shownKey]);

  useEffect(() => {
    if (!playing) return;
    const timer = setInterval(() => {
      const next = nextShown(shownRef.current, posRef.current);
      onPosRef.current(next);
      if (next >= shownRef.current.length) setPlaying(false);
    }, PLAY_STEP_MS);
    return () => clearInterval(timer);
  }, [playing]);

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.defaultPrevented || e.altKey || e.ctrlKey || e.metaKey || typing(e.target)) return;
      if (e.key !== "ArrowLeft" && e.key !== "ArrowRight") return;
      e.preventDefault();
      setPlaying(false);
      const shown = shownRef.current;
      onPosRef.current(e.key === "ArrowLeft" ? previousShown(shown, posRef.current) : nextShown(shown, posRef.current));
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);

  useLayoutEffect(() => {
    const el = stripRef.current;
    if (!el) return;
    setWidth(el.clientWidth);
    if (typeof ResizeObserver === "undefined") return;
    const watch = new ResizeObserver(() => setWidth(el.clientWidth));
    watch.observe(el);
    return () => watch.disconnect();
  }, []);

  const offset = drag ? drag.offset : bandOffset(geometry, pos, width);
  const positionOf = (clientX: number, from = offset) => {
    const left = stripRef.current?.getBoundingClientRect().left ?? 0;
    return positionAt(geometry, clientX - left - from);
  };
  const step = (to: number) => {
    setPlaying(false);
    onPos(to);
  };
  const hoverCard = hover ? bandHover(timeline, hover.pos, who, band.together, ends) : null;

  return (
    <section className="qm-storyband" aria-label="Story band">
      <div className="qm-storyband-bar">
        <button
          type="button"
          className="qm-storyband-play"
          title={playing ? "Pause" : "Play through the book"}
          aria-label={playing ? "Pause" : "Play through the book"}
          onClick={() => {
            if (playing) return setPlaying(false);
            onPos(playStart(band.shown, pos));
            setPlaying(true);
          }}
        >
          {playing ? "❚❚" : "▶"}
        </button>
        <button
          type="button"
          title={titles.previous}
          aria-label={titles.previous}
          disabled={pos < 0}
          onClick={() => step(previousShown(band.shown, pos))}
        >
          ‹
        </button>
        <button
          type="button"
          title={titles.next}
          aria-label={titles.next}
          disabled={pos >= n}
          onClick={() => step(nextShown(band.shown, pos))}
        >
          ›
        </button>
        {summary !== null && <span className="qm-storyband-summary">{summary}</span>}
        {heading && <span className="qm-storyband-heading">{heading}</span>}
        {chips.chips.map((c) => (
          <span key={c.name} className="qm-storyband-chip">
            <span className="qm-storyband-swatch" style={{ background: colourOf(c.name) }} />
            {c.name}
            {c.steps !== null && <span className="qm-storyband-chipcount">{c.steps}</span>}
          </span>
        ))}
        {chips.more > 0 && <span className="qm-storyband-chip">+{chips.more} more</span>}
        {band.anyFeatured && (
          <button type="button" className="qm-storyband-text" onClick={() => setShowGaps(!showGaps)}>
            {showGaps ? "Hide gaps" : "Show gaps"}
          </button>
        )}
        <span className="qm-storyband-grow" />
        {allLines.length > 0 && (
          <button
            type="button"
            className="qm-storyband-text"
            aria-pressed={linesOn}
            title={linesOn ? "Hide Speed, Demand and Tension" : "Show Speed, Demand and Tension"}
            onClick={toggleLines}
          >
            S·D·T
          </button>
        )}
      </div>
      <div
        ref={stripRef}
        className={`qm-storyband-strip${drag ? " is-dragging" : ""}`}
        style={{ height }}
        onPointerDown={(e) => {
          if (e.button !== 0) return;
          e.currentTarget.setPointerCapture?.(e.pointerId);
          setPlaying(false);
          setDrag({ offset });
          onPos(positionOf(e.clientX));
        }}
        onPointerMove={(e) => {
          const at = positionOf(e.clientX);
          setHover({ pos: at, x: e.clientX - (stripRef.current?.getBoundingClientRect().left ?? 0) });
          if (drag && at !== pos) onPos(at);
        }}
        onPointerUp={() => setDrag(null)}
        onPointerCancel={() => setDrag(null)}
        onPointerLeave={() => setHover(null)}
      >
        <svg width="100%" height={height} role="img" aria-label={`${n} ${n === 1 ? unit : `${unit}s`}`}>
          <g style={{ transform: `translateX(${offset}px)` }} className="qm-storyband-track">
            <BandStrip
              timeline={timeline}
              geometry={geometry}
              shown={band.shown}
              featured={band.featured}
              pos={pos}
              who={who}
              colourOf={colourOf}
              lines={linesOn ? allLines : []}
              height={height}
            />
          </g>
        </svg>
      </div>
      {hoverCard && hover && <BandHoverCard card={hoverCard} x={hover.x} width={width} colourOf={colourOf} chosen={who} />}
    </section>
  );
}
