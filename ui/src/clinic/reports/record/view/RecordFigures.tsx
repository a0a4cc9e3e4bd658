// The integrity box, the provenance of development and the four tiles.

import type { ReactNode } from "react";
import type { RecordSummary, RecordVerdict } from "../model";
import { formatDuration, pastedShare } from "../model";
import * as T from "../model/recordTexts";
import { countText, dateText } from "./recordFormat";

/** The chain's verdict, or the empty state. */
export function RecordIntegrity({ verdict, entries }: { verdict: RecordVerdict | null | "pending"; entries: number }) {
  if (verdict === "pending") {
    return (
      <RecordSection title={T.INTEGRITY_TITLE} sub={T.INTEGRITY_SUB}>
        <div className="qm-record-integrity is-pending" aria-busy="true" />
      </RecordSection>
    );
  }
  const [state, head, text] =
    verdict === null
      ? ["is-empty", T.EMPTY_HEAD, T.EMPTY_TEXT]
      : verdict.ok
        ? ["is-intact", T.INTACT_HEAD, T.intactText(entries)]
        : ["is-broken", T.BROKEN_HEAD, T.brokenText(verdict.brokenAt)];
  return (
    <RecordSection title={T.INTEGRITY_TITLE} sub={T.INTEGRITY_SUB}>
      <div className={`qm-record-integrity ${state}`} role={verdict && !verdict.ok ? "alert" : undefined}>
        <strong>{head}</strong>
        <p>{text}</p>
      </div>
    </RecordSection>
  );
}

/** What was built: development time, edits and the three kinds of progress. */
export function RecordProvenance({ summary }: { summary: RecordSummary }) {
  const k = summary.devKinds;
  const figures: [string, string][] = [
    ["Time developing", formatDuration(summary.activeDevSec)],
    ["Development edits", countText(summary.devChanges)],
    ["Plants paid off", countText(k["plant-paid"] ?? 0)],
    ["Questions answered", countText(k["question-answered"] ?? 0)],
    ["Relationships forged", countText(k["relationship-linked"] ?? 0)],
  ];
  return (
    <RecordSection title={T.PROVENANCE_TITLE} sub={T.PROVENANCE_SUB}>
      <dl className="qm-record-provenance">
        {figures.map(([label, value]) => (
          <div key={label}>
            <dt>{label}</dt>
            <dd>{value}</dd>
          </div>
        ))}
      </dl>
    </RecordSection>
  );
}

/** Writing days, time writing, time developing, typed vs pasted. */
export function RecordTiles({ summary }: { summary: RecordSummary }) {
  const pastes = summary.pasteCount;
  const tiles: [string, string, string][] = [
    ["Writing days", countText(summary.writingDays.size), summary.createdAt !== null ? `since ${dateText(summary.createdAt)}` : ""],
    ["Time writing", formatDuration(summary.activeWriteSec), "active, idle-filtered"],
    ["Time developing", formatDuration(summary.activeDevSec), "planning & structure"],
    ["Typed vs pasted", `${pastedShare(summary)}%`, `${countText(pastes)} ${pastes === 1 ? "paste" : "pastes"} logged`],
  ];
  return (
    <div className="qm-record-tiles">
      {tiles.map(([label, value, sub]) => (
        <div key={label} className="qm-record-tile">
          <span className="qm-record-tile-label">{label}</span>
          <strong>{value}</strong>
          <small>{sub}</small>
        </div>
      ))}
    </div>
  );
}

/** A section with its title and the short line beside it. */
export function RecordSection({ title, sub, children }: { title: string; sub: string; children: ReactNode }) {
  return (
    <section className="qm-record-section">
      <h3>
        {title} <span>{sub}</span>
      </h3>
      {children}
    </section>
  );
}
