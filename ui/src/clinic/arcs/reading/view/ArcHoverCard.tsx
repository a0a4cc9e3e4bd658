// The card that follows the pointer over a reading view: a step's place,
// role, scene, arc and note, or a chart column's figure.

import { useCallback, useState, type FocusEvent, type MouseEvent } from "react";
import type { ArcHoverText } from "../model";

/** What a hover card shows. */
export type HoverContent = { kind: "cell"; text: ArcHoverText } | { kind: "chart"; heading: string; title: string; figure: string };

interface HoverState {
  content: HoverContent;
  x: number;
  y: number;
}

const CARD_WIDTH = 260;
const OFFSET = 14;

/** The hover card's state and the handlers that show and hide it. */
export function useHoverCard() {
  const [state, setState] = useState<HoverState | null>(null);
  const show = useCallback((content: HoverContent, e: MouseEvent<Element> | FocusEvent<Element>) => {
    if ("clientX" in e) setState({ content, x: e.clientX, y: e.clientY });
    else {
      const r = e.currentTarget.getBoundingClientRect();
      setState({ content, x: r.right, y: r.bottom });
    }
  }, []);
  const hide = useCallback(() => setState(null), []);
  return { state, show, hide };
}

/** Props of the hover card. */
export interface ArcHoverCardProps {
  state: HoverState | null;
}

/** The card near the pointer, kept inside the window. */
export function ArcHoverCard({ state }: ArcHoverCardProps) {
  if (!state) return null;
  const room = typeof window === "undefined" ? Infinity : window.innerWidth;
  const left = state.x + OFFSET + CARD_WIDTH > room ? Math.max(4, state.x - OFFSET - CARD_WIDTH) : state.x + OFFSET;
  const c = state.content;
  return (
    <div className="qm-arcr-hover" role="tooltip" style={{ left, top: state.y + OFFSET, width: CARD_WIDTH }}>
      {c.kind === "cell" ? <CellCard text={c.text} /> : <ChartCard heading={c.heading} title={c.title} figure={c.figure} />}
    </div>
  );
}

function CellCard({ text }: { text: ArcHoverText }) {
  return (
    <>
      <div className="qm-arcr-hover-heading">{text.heading}</div>
      <div className="qm-arcr-hover-title">{text.title}</div>
      {text.location && <div className="qm-arcr-hover-location">{text.location}</div>}
      <div className="qm-arcr-hover-arc">{text.arcName}</div>
      <div className="qm-arcr-hover-note">{text.note}</div>
      {text.key && "word" in text.key && <div className="qm-arcr-hover-key">{text.key.word}</div>}
      {text.key && "color" in text.key && (
        <div className="qm-arcr-hover-key">
          <span className="qm-arcr-swatch" style={{ background: text.key.color }} />
          {text.key.color}
        </div>
      )}
    </>
  );
}

function ChartCard({ heading, title, figure }: { heading: string; title: string; figure: string }) {
  return (
    <>
      <div className="qm-arcr-hover-heading">{heading}</div>
      <div className="qm-arcr-hover-title">{title}</div>
      <div className="qm-arcr-hover-figure">{figure}</div>
    </>
  );
}
