// The pieces every report is built from: tiles, sections, insight lines,
// scene buttons and the empty state. Every text is a text node.

import type { ReactNode } from "react";
import type { Insight } from "../../model";

export interface TileProps {
  label: string;
  value: ReactNode;
  note?: ReactNode;
  tone?: "good" | "warning" | "critical";
}

/** One figure with its label and note. */
export function Tile({ label, value, note, tone }: TileProps) {
  return (
    <div className={`qm-rp-tile${tone ? ` is-${tone}` : ""}`}>
      <div className="qm-rp-tile-label">{label}</div>
      <div className="qm-rp-tile-value">{value}</div>
      {note !== undefined ? <div className="qm-rp-tile-note">{note}</div> : null}
    </div>
  );
}

/** A row of tiles. */
export function Tiles({ children }: { children: ReactNode }) {
  return <div className="qm-rp-tiles">{children}</div>;
}

export interface SectionProps {
  title: string;
  note?: string;
  action?: ReactNode;
  children: ReactNode;
}

/** A titled panel of a report. */
export function Section({ title, note, action, children }: SectionProps) {
  return (
    <section className="qm-rp-section">
      <header className="qm-rp-section-head">
        <h3>{title}</h3>
        {note ? <span className="qm-rp-section-note">{note}</span> : null}
        {action ? <span className="qm-rp-section-action">{action}</span> : null}
      </header>
      {children}
    </section>
  );
}

const KIND_MARK: Readonly<Record<Insight["kind"], string>> = { good: "✓", info: "i", warning: "!", critical: "‼" };

export interface InsightListProps {
  insights: readonly Insight[];
  onScene?(slot: number): void;
}

/** The report's reading, one line per insight. */
export function InsightList({ insights, onScene }: InsightListProps) {
  if (insights.length === 0) return null;
  return (
    <ul className="qm-rp-insights">
      {insights.map((i, k) => (
        <li key={k} className={`qm-rp-insight is-${i.kind}`}>
          <span className="qm-rp-insight-mark" aria-hidden="true">
            {KIND_MARK[i.kind]}
          </span>
          <span>
            <b>{i.lead}</b>
            {/^[.,;:]/.test(i.text) ? "" : " "}
            {i.text}
            {i.slot !== undefined && onScene ? (
              <>
                {" "}
                <button type="button" className="qm-rp-link" onClick={() => onScene(i.slot as number)}>
                  Open scene
                </button>
              </>
            ) : null}
          </span>
        </li>
      ))}
    </ul>
  );
}

export interface SceneButtonProps {
  slot: number;
  onScene(slot: number): void;
  children: ReactNode;
  title?: string;
}

/** A scene named in a report; a click opens its drawer. */
export function SceneButton({ slot, onScene, children, title }: SceneButtonProps) {
  return (
    <button type="button" className="qm-rp-scene" title={title} onClick={() => onScene(slot)}>
      {children}
    </button>
  );
}

/** What a report says when its inputs are empty. */
export function EmptyState({ children }: { children: ReactNode }) {
  return <p className="qm-rp-empty">{children}</p>;
}

/** The share of a whole, as a whole percent. */
export function percent(part: number, whole: number): number {
  return whole > 0 ? Math.round((100 * part) / whole) : 0;
}

/** A number with the locale's digit grouping. */
export function grouped(n: number): string {
  return n.toLocaleString();
}

export interface BarRowProps {
  label: ReactNode;
  /** The bar's fill, 0 to 100. */
  value: number;
  note: ReactNode;
  colour?: string;
  faint?: boolean;
  title?: string;
}

/** One labelled bar of a list of bars. */
export function BarRow({ label, value, note, colour, faint, title }: BarRowProps) {
  return (
    <li>
      <span className="qm-rp-factor-label">{label}</span>
      <span className={`qm-rp-bar${faint ? " is-faint" : ""}`} title={title}>
        <span style={{ width: `${value}%`, background: colour }} />
      </span>
      <span className="qm-rp-factor-note">{note}</span>
    </li>
  );
}
