// The arcs a note can be tagged with: story questions, plants and payoffs and
// pieces of story knowledge of the project, each as "<kind>:<id>".

/** One arc a note can name. */
export interface ArcChoice {
  ref: string;
  label: string;
  /** The heading its kind is listed under. */
  group: string;
}

/** The project's arc lists as their owners keep them (absent when an owner has none). */
export interface ArcLists {
  storyQuestions?: unknown;
  plantPayoffs?: unknown;
  knowledgeItems?: unknown;
}

const KINDS = [
  { kind: "sq", key: "storyQuestions", group: "Story questions", field: "text" },
  { kind: "pp", key: "plantPayoffs", group: "Plants and payoffs", field: "name" },
  { kind: "kn", key: "knowledgeItems", group: "Story knowledge", field: "name" },
] as const;

const text = (v: unknown): string | null => (typeof v === "string" && v.trim() !== "" ? v.trim() : null);

/** Every arc of the lists with a readable label, grouped by kind in this order. */
export function arcChoices(lists: ArcLists): ArcChoice[] {
  const out: ArcChoice[] = [];
  for (const k of KINDS) {
    const list = lists[k.key];
    if (!Array.isArray(list)) continue;
    for (const item of list) {
      if (typeof item !== "object" || item === null) continue;
      const rec = item as Record<string, unknown>;
      const id = text(rec.id);
      if (id === null) continue;
      out.push({ ref: `${k.kind}:${id}`, label: text(rec[k.field]) ?? text(rec.text) ?? text(rec.name) ?? id, group: k.group });
    }
  }
  return out;
}
