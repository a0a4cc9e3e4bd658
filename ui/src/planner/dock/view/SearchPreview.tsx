// The preview beside a search result the mouse rests on: name, number and
// category, the lead line and the definition, fetched once per card.

import { useEffect, useState } from "react";
import type { LibraryJsonRequest } from "../../../cardvault";
import { isPsychKind, psychCardIdOf, type TechniqueSummary } from "../../model";

/** How long the mouse rests on a row before its preview shows. */
export const PREVIEW_DELAY_MS = 1000;
const PREVIEW_WIDTH = 330;

interface PreviewText {
  lead: string;
  definition: string;
}

const kept = new Map<number, PreviewText>();

function str(v: unknown): string {
  return typeof v === "string" ? v.trim() : "";
}

async function previewOf(card: TechniqueSummary, request: LibraryJsonRequest): Promise<PreviewText> {
  const known = kept.get(card.id);
  if (known) return known;
  let raw: unknown = null;
  try {
    if (isPsychKind(card.id)) {
      const answer = (await request("/api/psych-cards/by-ids", { method: "POST", body: { ids: [psychCardIdOf(card.id)] } })) as {
        data?: unknown[];
      } | null;
      raw = Array.isArray(answer?.data) ? answer.data[0] : null;
    } else {
      const answer = (await request(`/api/techniques/${card.id}`)) as { data?: unknown } | null;
      raw = answer && typeof answer === "object" && "data" in answer ? answer.data : answer;
    }
  } catch {
    raw = null;
  }
  const r = (raw ?? {}) as Record<string, unknown>;
  const text = { lead: str(r.hookLine) || str(r.subtitle), definition: str(r.definition) || card.definition.trim() };
  kept.set(card.id, text);
  return text;
}

/** The preview of `card` beside the row at `rect`. */
export function SearchPreview({ card, rect, request }: { card: TechniqueSummary; rect: DOMRect; request: LibraryJsonRequest }) {
  const [text, setText] = useState<PreviewText | null>(kept.get(card.id) ?? null);
  useEffect(() => {
    let live = true;
    void previewOf(card, request).then((t) => live && setText(t));
    return () => {
      live = false;
    };
  }, [card, request]);
  const left = window.innerWidth - rect.right < PREVIEW_WIDTH ? rect.left - PREVIEW_WIDTH - 8 : rect.right + 8;
  const empty = text !== null && text.lead === "" && text.definition === "";
  return (
    <div className="qm-dock-preview" style={{ left: Math.max(8, left), bottom: window.innerHeight - rect.bottom, width: PREVIEW_WIDTH }}>
      <div className="qm-dock-result-name">{card.name}</div>
      <div className="qm-dock-result-meta">
        {card.techniqueNumber} · {card.categoryName}
      </div>
      {text === null ? null : empty ? (
        <p className="qm-muted">No description available.</p>
      ) : (
        <>
          {text.lead ? <p className="qm-dock-preview-lead">{text.lead}</p> : null}
          {text.definition ? <p>{text.definition}</p> : null}
        </>
      )}
    </div>
  );
}
