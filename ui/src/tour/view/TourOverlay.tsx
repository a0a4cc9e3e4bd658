// The guided tour over the planner: the window dimmed but for a lit hole over
// the step's control, a card beside it, and a layer that takes every click so
// the planner cannot be used while the tour shows. The hole is measured again
// every frame, so it follows a panel that slides in.

import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import type { WritingStyle } from "../../writer/model";
import { padBox, placeTourCard, TOUR_CARD_WIDTH, type Box } from "../model/cardPlacement";
import { fillGroupWords } from "../model/groupWords";
import { DEFAULT_PAD, TOUR_STEPS, type TourStep } from "../model/tourSteps";
import "./tour.css";

/** How long a step whose control has not appeared waits before its card shows in the centre. */
export const MISSING_TARGET_MS = 700;

const SPARKLES = 12;

/** Props of `TourOverlay`. */
export interface TourOverlayProps {
  open: boolean;
  /** Escape, Skip tour, or a click on a centred step. */
  onClose(): void;
  /** Get Started on the last step. */
  onFinish(): void;
  /** The step's action (or null) each time the tour enters a step. */
  onAction(action: string | null): void;
  writingStyle?: WritingStyle | null;
  steps?: readonly TourStep[];
}

function sameBox(a: Box | null, b: Box | null): boolean {
  return a === b || (!!a && !!b && a.left === b.left && a.top === b.top && a.width === b.width && a.height === b.height);
}

function targetOf(step: TourStep): Element | null {
  return step.target ? document.querySelector(`[data-tour="${step.target}"]`) : null;
}

/** The tour; nothing while closed. */
export function TourOverlay({ open, onClose, onFinish, onAction, writingStyle, steps = TOUR_STEPS }: TourOverlayProps) {
  const [index, setIndex] = useState(0);
  const [hole, setHole] = useState<Box | null>(null);
  const [viewport, setViewport] = useState({ width: window.innerWidth, height: window.innerHeight });
  const [cardHeight, setCardHeight] = useState(0);
  const [cardAt, setCardAt] = useState<{ left: number; top: number } | null>(null);
  const cardRef = useRef<HTMLDivElement>(null);
  const step = steps[Math.min(index, steps.length - 1)];
  const last = index >= steps.length - 1;
  const centred = step.placement === "center" || !step.target;

  // Each opening starts at the first step.
  useEffect(() => {
    if (open) setIndex(0);
  }, [open]);

  const actionRef = useRef(onAction);
  actionRef.current = onAction;
  useEffect(() => {
    if (!open) return;
    actionRef.current(step.action ?? null);
    if (step.scrollToTop) window.scrollTo({ top: 0, behavior: "smooth" });
  }, [open, step]);

  // The target, measured every frame while the tour is open.
  useEffect(() => {
    if (!open) return;
    let frame = 0;
    let scrolled = false;
    const measure = () => {
      const el = centred ? null : targetOf(step);
      if (el && !scrolled && !step.scrollToTop) {
        scrolled = true;
        el.scrollIntoView?.({ block: "center", behavior: "smooth" });
      }
      const r = el?.getBoundingClientRect();
      const next = r ? padBox({ left: r.left, top: r.top, width: r.width, height: r.height }, step.pad ?? DEFAULT_PAD) : null;
      setHole((h) => (sameBox(h, next) ? h : next));
      setViewport((v) =>
        v.width === window.innerWidth && v.height === window.innerHeight ? v : { width: window.innerWidth, height: window.innerHeight },
      );
      frame = requestAnimationFrame(measure);
    };
    measure();
    return () => cancelAnimationFrame(frame);
  }, [open, step, centred]);

  // The card's height changes with its step's text.
  useLayoutEffect(() => {
    if (open) setCardHeight(cardRef.current?.offsetHeight ?? 0);
  }, [open, step, writingStyle]);

  // The card follows its target; a target not found yet leaves it where it was, or shows it centred after a while.
  useEffect(() => {
    if (!open) return;
    if (centred || hole) {
      setCardAt(placeTourCard(step.placement ?? "bottom", centred ? null : hole, cardHeight, viewport));
      return;
    }
    const late = setTimeout(() => setCardAt((at) => at ?? placeTourCard("center", null, cardHeight, viewport)), MISSING_TARGET_MS);
    return () => clearTimeout(late);
  }, [open, centred, hole, cardHeight, viewport, step]);

  useEffect(() => {
    if (!open) setCardAt(null);
  }, [open]);

  const next = useCallback(() => {
    if (last) onFinish();
    else setIndex((i) => Math.min(i + 1, steps.length - 1));
  }, [last, onFinish, steps.length]);
  const back = useCallback(() => setIndex((i) => Math.max(0, i - 1)), []);

  useEffect(() => {
    if (!open) return;
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape") onClose();
      else if (e.key === "ArrowRight") setIndex((i) => Math.min(i + 1, steps.length - 1));
      else if (e.key === "ArrowLeft") setIndex((i) => Math.max(0, i - 1));
      else return;
      e.preventDefault();
      e.stopPropagation();
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [open, onClose, steps.length]);

  if (!open) return null;
  const lit = centred ? null : hole;
  const { width: W, height: H } = viewport;
  return (
    <div className="qm-tour" data-tour-step={step.id}>
      <svg className="qm-tour-dim" width={W} height={H} aria-hidden="true">
        {/* The hole is cut by the even-odd rule: the window's rectangle with the lit one inside it. */}
        <path fill="rgba(10,14,26,0.65)" fillRule="evenodd" d={`M0 0H${W}V${H}H0Z${lit ? roundedRect(lit, 10) : ""}`} />
        {lit ? (
          <rect
            className="qm-tour-outline"
            x={lit.left}
            y={lit.top}
            width={lit.width}
            height={lit.height}
            rx={10}
            data-tour-lit={step.target}
          />
        ) : null}
      </svg>
      {lit ? <Sparkles box={lit} /> : null}
      <div className="qm-tour-catch" onClick={centred ? onClose : undefined} />
      <div
        ref={cardRef}
        className="qm-tour-card"
        role="dialog"
        aria-label={fillGroupWords(step.title, writingStyle)}
        style={{ width: TOUR_CARD_WIDTH, left: cardAt?.left ?? 0, top: cardAt?.top ?? 0, visibility: cardAt ? "visible" : "hidden" }}
      >
        <div className="qm-tour-progress">
          <span className="qm-tour-dots" aria-hidden="true">
            {steps.map((s, i) => (
              <span key={s.id} className={`qm-tour-dot${i === index ? " is-current" : i < index ? " is-past" : ""}`} />
            ))}
          </span>
          <span className="qm-tour-count">
            {index + 1} / {steps.length}
          </span>
        </div>
        {step.divider ? <p className="qm-tour-section">New Section</p> : null}
        <h2 className="qm-tour-title">
          {step.icon ? (
            <span className="qm-tour-icon" aria-hidden="true">
              {step.icon}
            </span>
          ) : null}
          {fillGroupWords(step.title, writingStyle)}
        </h2>
        <p className="qm-tour-body">{fillGroupWords(step.body, writingStyle)}</p>
        <div className="qm-tour-buttons">
          <button type="button" className="qm-tour-skip" onClick={onClose}>
            {last ? "" : "Skip tour"}
          </button>
          <span className="qm-tour-move">
            {index > 0 ? (
              <button type="button" className="qm-tour-back" onClick={back}>
                Back
              </button>
            ) : null}
            <button type="button" className="qm-tour-next" onClick={next}>
              {last ? "Get Started" : "Next →"}
            </button>
          </span>
        </div>
      </div>
    </div>
  );
}

/** A closed rounded rectangle as path data. */
function roundedRect(b: Box, radius: number): string {
  const r = Math.max(0, Math.min(radius, b.width / 2, b.height / 2));
  const { left: x, top: y, width: w, height: h } = b;
  return (
    `M${x + r} ${y}H${x + w - r}A${r} ${r} 0 0 1 ${x + w} ${y + r}V${y + h - r}A${r} ${r} 0 0 1 ${x + w - r} ${y + h}` +
    `H${x + r}A${r} ${r} 0 0 1 ${x} ${y + h - r}V${y + r}A${r} ${r} 0 0 1 ${x + r} ${y}Z`
  );
}

function Sparkles({ box }: { box: Box }) {
  const cx = box.left + box.width / 2;
  const cy = box.top + box.height / 2;
  const rx = box.width / 2 + 10;
  const ry = box.height / 2 + 10;
  return (
    <>
      {Array.from({ length: SPARKLES }, (_, i) => {
        const a = (i / SPARKLES) * Math.PI * 2;
        return (
          <span
            key={i}
            className="qm-tour-sparkle"
            aria-hidden="true"
            style={{ left: cx + Math.cos(a) * rx, top: cy + Math.sin(a) * ry, animationDelay: `${(i % 4) * 0.35}s` }}
          />
        );
      })}
    </>
  );
}
