// The Live Reporting list: the switch, the arcs out of order, one tab per
// kind of note and the rows of the chosen one. A row closes the list and
// brings its card into view.

import { useEffect, useRef, useState } from "react";
import { usePressOutside } from "../../../../kit/usePressOutside";
import type { Finding } from "../../patterns/model";
import { GOAL_HELP, GOAL_LABEL, planRow, type PlanFinding } from "../../measured/model";
import {
  chosenTab,
  DETAILED_LINK,
  LIVE_OFF_TEXT,
  liveTabs,
  NOTHING_TO_FLAG,
  outOfOrderHeading,
  outOfOrderLead,
  popoverWidth,
  type LiveContinuityRow,
  type LiveReport,
  type LiveTabId,
  type OutOfOrderArc,
} from "../model";

export interface LiveReportingPopoverProps {
  report: LiveReport;
  /** Where the list hangs, in window pixels; with `right` its right edge lines up with it. */
  anchor: { left: number; bottom: number; right?: number };
  /** The board's plural group word: "Chapters", or "Scenes" for scripts and plays. */
  groupWord: string;
  onSwitch(on: boolean): void;
  onArc(arc: OutOfOrderArc): void;
  /** Brings a card into view; the list closes first. */
  onCard(slot: number, stack: number | null): void;
  /** Sets the card's own Speed or Demand to what its writing does; absent for a card without its own measures. */
  onGoal(finding: PlanFinding): void;
  canGoal(finding: PlanFinding): boolean;
  onDetailed(): void;
  onClose(): void;
  /** A press on this (the button that opened the list) is left to its own click. */
  ignore?: (target: Node) => boolean;
}

const MARGIN = 8;

function FindingRow({ f, onClick }: { f: Finding; onClick(): void }) {
  return (
    <button type="button" className={`qm-live-row is-${f.severity}`} onClick={onClick}>
      <span className="qm-live-subject">{f.subject}</span>
      <span className="qm-live-detail">{f.detail}</span>
    </button>
  );
}

function ContinuityRow({ r, onClick }: { r: LiveContinuityRow; onClick(): void }) {
  return (
    <button type="button" className="qm-live-row is-warn" onClick={onClick} disabled={r.slot === null}>
      <span className="qm-live-subject">{r.where}</span>
      <span className="qm-live-detail">{r.message}</span>
    </button>
  );
}

function PlanRowView({ f, onClick, onGoal }: { f: PlanFinding; onClick(): void; onGoal: (() => void) | null }) {
  const row = planRow(f);
  return (
    <div className="qm-live-plan" title={row.text}>
      <button type="button" className="qm-live-row" onClick={onClick}>
        <span className="qm-live-subject">{`${f.label} · ${f.title}`}</span>
        <span className="qm-live-measure">{row.measureName}</span>
        <span className="qm-live-detail">{`Planned ${row.planned}`}</span>
        <span className="qm-live-detail">{`Reads ${row.reads}`}</span>
      </button>
      {onGoal ? (
        <button type="button" className="qm-live-goal" title={GOAL_HELP} onClick={onGoal}>
          {GOAL_LABEL}
        </button>
      ) : null}
    </div>
  );
}

export function LiveReportingPopover(props: LiveReportingPopoverProps) {
  const { report, anchor, groupWord } = props;
  const box = useRef<HTMLDivElement>(null);
  const [chosen, setChosen] = useState<LiveTabId | null>(null);
  const tabs = liveTabs(report);
  const tab = chosenTab(tabs, chosen);
  const width = popoverWidth(tabs);
  const wanted = anchor.right !== undefined ? anchor.right - width : anchor.left;
  const left = Math.max(MARGIN, Math.min(wanted, (typeof window === "undefined" ? 1920 : window.innerWidth) - width - MARGIN));
  usePressOutside(box, true, props.onClose, { ignore: props.ignore });
  const { onClose } = props;
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape") onClose();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [onClose]);

  const card = (slot: number | null, stack: number | null) => () => {
    props.onClose();
    if (slot !== null) props.onCard(slot, stack);
  };

  return (
    <div
      ref={box}
      className="qm-live-pop"
      role="dialog"
      aria-label="Live Reporting"
      style={{ left, top: anchor.bottom + 6, width }}
      data-testid="live-reporting"
    >
      <header className="qm-live-head">
        <h2>Live Reporting</h2>
        <button
          type="button"
          role="switch"
          aria-checked={report.on}
          className={`qm-live-switch${report.on ? " is-on" : ""}`}
          onClick={() => props.onSwitch(!report.on)}
        >
          <span className="qm-live-knob" aria-hidden="true" />
          {report.on ? "On" : "Off"}
        </button>
      </header>
      <div className="qm-live-body">
        {report.outOfOrder.length > 0 ? (
          <section className="qm-live-order" aria-label={outOfOrderHeading(groupWord)}>
            <h3>{outOfOrderHeading(groupWord)}</h3>
            <p>{outOfOrderLead(report.outOfOrder.length, groupWord)}</p>
            {report.outOfOrder.map((a) => (
              <button
                key={`${a.kind}:${a.id}`}
                type="button"
                className="qm-live-row is-alert"
                onClick={() => {
                  props.onClose();
                  props.onArc(a);
                }}
              >
                <span className="qm-live-subject">{a.name}</span>
                <span className="qm-live-detail">{a.warning}</span>
              </button>
            ))}
          </section>
        ) : null}
        {!report.on ? <p className="qm-live-empty">{LIVE_OFF_TEXT}</p> : null}
        {tabs.length > 0 ? (
          <>
            <div className="qm-live-tabs" role="tablist">
              {tabs.map((t) => (
                <button
                  key={t.id}
                  type="button"
                  role="tab"
                  aria-selected={t.id === tab}
                  className="qm-live-tab"
                  onClick={() => setChosen(t.id)}
                >
                  {t.label}
                  <span className="qm-live-count">{t.count}</span>
                </button>
              ))}
            </div>
            <div className="qm-live-rows" role="tabpanel">
              {tab === "plan"
                ? report.plan.map((f) => (
                    <PlanRowView
                      key={`${f.uid}:${f.measure}`}
                      f={f}
                      onClick={card(f.slot, f.stack)}
                      onGoal={props.canGoal(f) ? () => props.onGoal(f) : null}
                    />
                  ))
                : tab === "continuity"
                  ? report.continuity.map((r) => <ContinuityRow key={r.key} r={r} onClick={card(r.slot, r.stack)} />)
                  : report.findings
                      .filter((f) => f.category === tab)
                      .map((f) => <FindingRow key={`${f.ruleId}:${f.subject}:${f.fromSlot}`} f={f} onClick={card(f.fromSlot, null)} />)}
            </div>
          </>
        ) : report.on ? (
          <p className="qm-live-empty">{NOTHING_TO_FLAG}</p>
        ) : null}
      </div>
      <footer className="qm-live-foot">
        <button
          type="button"
          className="qm-live-link"
          onClick={() => {
            props.onClose();
            props.onDetailed();
          }}
        >
          {DETAILED_LINK}
        </button>
      </footer>
    </div>
  );
}
