// The arc rows of a card: its questions, its plants and payoffs, its
// knowledge, each row with its type, the card's role and the closing mark.

import { useMemo } from "react";
import type { ArcService } from "../../arcService";
import type { ArcKind } from "../../model";
import { cardArcRows, type ArcCardRef, type CardArcRow } from "../model";
import { useArcRecords } from "./useArcRecords";
import "./oncard.css";

/** Props of `CardArcRows`. */
export interface CardArcRowsProps {
  service: ArcService;
  card: ArcCardRef;
  /** Opens an arc's path; without it the rows only show. */
  onOpen?: (kind: ArcKind, id: string) => void;
  /** Time Craft cards show their questions and plants but no knowledge. */
  withoutKnowledge?: boolean;
}

function Row({ row, onOpen }: { row: CardArcRow; onOpen?: CardArcRowsProps["onOpen"] }) {
  const body = (
    <>
      <span className="qm-arcrow-dot" style={{ background: row.color }} aria-hidden="true" />
      <span className="qm-arcrow-text">
        <span className="qm-arcrow-name">{row.name}</span>
        <span className="qm-arcrow-detail">{row.detail}</span>
      </span>
      {row.mark ? <span className="qm-arcrow-mark">{row.mark}</span> : null}
    </>
  );
  return onOpen ? (
    <button type="button" className="qm-arcrow" title={`${row.name} (${row.detail})`} onClick={() => onOpen(row.kind, row.id)}>
      {body}
    </button>
  ) : (
    <div className="qm-arcrow" title={`${row.name} (${row.detail})`}>
      {body}
    </div>
  );
}

function Section({ label, rows, onOpen }: { label: string; rows: CardArcRow[]; onOpen?: CardArcRowsProps["onOpen"] }) {
  if (rows.length === 0) return null;
  return (
    <div className="qm-card-row qm-card-arcs" data-arc-rows={rows[0].kind}>
      <div className="qm-row-label">
        {label} <span className="qm-row-count">{rows.length}</span>
      </div>
      {rows.map((r) => (
        <Row key={r.id} row={r} onOpen={onOpen} />
      ))}
    </div>
  );
}

export function CardArcRows({ service, card, onOpen, withoutKnowledge }: CardArcRowsProps): React.ReactElement | null {
  const records = useArcRecords(service);
  const rows = useMemo(
    () => ({
      sq: cardArcRows("sq", records.storyQuestions, card),
      pp: cardArcRows("pp", records.plantPayoffs, card),
      kn: withoutKnowledge ? [] : cardArcRows("kn", records.knowledgeItems, card),
    }),
    [records, card, withoutKnowledge],
  );
  if (rows.sq.length + rows.pp.length + rows.kn.length === 0) return null;
  // The rows give way first when the card runs out of height: they scroll, and the footer stays in view.
  return (
    <div className="qm-card-arcrows">
      <Section label="Questions" rows={rows.sq} onOpen={onOpen} />
      <Section label="Plants & Payoffs" rows={rows.pp} onOpen={onOpen} />
      <Section label="Knowledge" rows={rows.kn} onOpen={onOpen} />
    </div>
  );
}
