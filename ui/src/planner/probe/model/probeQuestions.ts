// The story questions as Probe reads them from their page form: anchors on
// the active board carry its slots, the others sit in `away` with their own
// boards.

import { anchorsOf, awayOf, type ArcAnchor } from "../../model/arcAnchors";
import type { ProbeQuestion } from "./sceneIndex";

/** The searchable questions of a page-form `storyQuestions` list; dropped questions are passed over. */
export function probeQuestionsOf(list: unknown, activeId: string): ProbeQuestion[] {
  if (!Array.isArray(list)) return [];
  const out: ProbeQuestion[] = [];
  for (const item of list) {
    if (typeof item !== "object" || item === null || Array.isArray(item)) continue;
    const q = item as Record<string, unknown>;
    if (typeof q.text !== "string" || q.text.trim() === "" || q.status === "dropped") continue;
    const here = anchorsOf("sq", q, activeId);
    const away = awayOf(q);
    const anchors: (ArcAnchor | null)[] = [
      here.start,
      ...here.mids,
      here.end,
      away?.start ?? null,
      ...(away?.mids ?? []),
      away?.end ?? null,
    ];
    const places = anchors.flatMap((a) => (a && a.slot !== null ? [{ board: a.board, slot: a.slot }] : []));
    const ids = Array.isArray(q.plannerIds) ? q.plannerIds.filter((x): x is string => typeof x === "string" && x !== "") : [];
    out.push({ text: q.text, plannerIds: ids.length > 0 ? ids : null, places });
  }
  return out;
}
