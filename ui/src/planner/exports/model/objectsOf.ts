// The story objects as the exports read them: the names tied to each card,
// and each object flattened for the Story Bible with its scenes in board
// order (the active board's first).

import { boardLabels } from "../../chapters";
import { slotCount, type Board } from "../../model";
import { OBJECT_KINDS, eventOf, normaliseObjects, tierOf, type StoryObject } from "../../objects/model";

/** The names of the objects tied to each card, by card uid. */
export function objectNamesByUid(held: unknown): Map<string, string[]> {
  const out = new Map<string, string[]>();
  for (const o of normaliseObjects(held)) for (const uid of o.cardUids) out.set(uid, [...(out.get(uid) ?? []), o.name]);
  return out;
}

const at = (v: unknown, i: number): unknown => (Array.isArray(v) ? v[i] : undefined);
const text = (v: unknown): string => (typeof v === "string" ? v : "");

// Every card of a board with its uid, slot and title, in slot order, stacked cards after their slot.
function cardsOf(board: Board): { uid: string; slot: number; title: string }[] {
  const out: { uid: string; slot: number; title: string }[] = [];
  for (let i = 0; i < slotCount(board); i++) {
    const uid = at(board.slotUids, i);
    if (typeof uid === "string") out.push({ uid, slot: i, title: text(at(board.titles, i)) });
    const stacked = at(board.stackUids, i);
    if (Array.isArray(stacked))
      stacked.forEach((u, j) => {
        if (typeof u === "string") out.push({ uid: u, slot: i, title: text(at(at(board.stackTitles, i), j)) });
      });
  }
  return out;
}

function scenesOf(o: StoryObject, active: Board, others: readonly Board[]) {
  const tied = new Set(o.cardUids);
  const labelOf = boardLabels(active);
  const row = (uid: string, scene: string, title: string) => {
    const step = o.steps[uid];
    return { scene, title, event: step ? eventOf(step.event).label : "", holder: step?.holder ?? "", note: step?.note ?? "" };
  };
  return [
    ...cardsOf(active)
      .filter((c) => tied.has(c.uid))
      .map((c) => row(c.uid, labelOf(c.slot) || String(c.slot + 1), c.title)),
    ...others.flatMap((b) =>
      cardsOf(b)
        .filter((c) => tied.has(c.uid))
        .map((c) => row(c.uid, `${text(b.name)} ${c.slot + 1}`, c.title)),
    ),
  ];
}

/** The objects flattened as the Story Bible lists them. */
export function bibleObjects(held: unknown, active: Board, boards: readonly Board[]): Record<string, unknown>[] {
  const others = boards.filter((b) => b.id !== active.id);
  return normaliseObjects(held).map((o) => {
    const kind = OBJECT_KINDS.find((k) => k.id === o.kind);
    const labelOf = (key: string) => kind?.fields.find((f) => f.key === key)?.label ?? key;
    return {
      name: o.name,
      typeLabel: kind?.label ?? o.kind,
      tierLabel: tierOf(o.tier).label,
      aka: o.aka,
      roles: o.roles,
      description: o.description,
      details: Object.entries(o.details).map(([key, value]) => ({ label: labelOf(key), value })),
      facts: o.facts.map((e) => ({ category: e.category, text: e.text, date: e.date })),
      history: o.history.map((e) => ({ category: e.category, text: e.text, date: e.date })),
      scenes: scenesOf(o, active, others),
    };
  });
}
