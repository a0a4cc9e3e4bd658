// The Note/List card keeps its list in the slot's note as the JSON text
// {"t": type, "i": [{"x": text, "c": checked, "h": hint}]}. Every edit returns
// a new list; the card writes the whole note at once.

/** One entry of the list chooser. */
export interface ListType {
  id: string;
  label: string;
  sub: string;
  /** The name under the list. */
  short: string;
}

export const LIST_TYPES: readonly ListType[] = [
  { id: "note", label: "Note", sub: "Free-form text", short: "Note" },
  { id: "bullet", label: "Bullet points", sub: "Free-form list", short: "Bullets" },
  { id: "check", label: "Checkboxes", sub: "Track completion", short: "Checkboxes" },
  { id: "num", label: "Numbered", sub: "Ordered sequence", short: "Numbered" },
  { id: "scene", label: "Scene Requirements", sub: "Pre-built checklist", short: "Scene Req." },
  { id: "pressure", label: "Scene Pressure", sub: "Sharpen a flat scene", short: "Pressure" },
  { id: "research", label: "Research", sub: "Items to look up", short: "Research" },
  { id: "cont", label: "Continuity", sub: "Things to verify", short: "Continuity" },
];

/** One item of a list. */
export interface ListItem {
  x: string;
  c: boolean;
  h?: string;
}

/** A Note/List card's list. */
export interface NoteList {
  t: string;
  i: ListItem[];
}

const PRESETS: Readonly<Record<string, readonly (readonly [string, string])[]>> = {
  scene: [
    ["Goal established", "It is clear what the character wants in this scene"],
    ["Conflict introduced", "Something or someone stands in the way"],
    ["Stakes clear", "We know what is lost if they fail"],
    ["Setting grounded", "The reader can picture where and when this happens"],
    ["Distinct voice", "Each character sounds like themselves"],
    ["Story moves on", "The scene advances the plot or changes a character"],
  ],
  pressure: [
    ["Expectation set", "The reader hopes for or fears something before the scene starts"],
    ["Starts late", "No warm-up: begin once things are already moving"],
    ["Reluctant party", "Someone did not plan to have this conversation"],
    ["Clock running", "Even a small deadline keeps everyone moving"],
    ["Outside snag", "A complication that is not the plot gets in the way"],
    ["Agendas clash", "They want different things, not just different moods"],
    ["Hidden conflict", "What they argue about is not what they are fighting about"],
    ["Someone turns", "Someone ends up doing what they did not intend"],
    ["New question", "An old question is answered and a new one raised"],
    ["Ends early", "Leave on a question, before the scene winds down"],
  ],
};

const EMPTY_ITEM: ListItem = { x: "", c: false };

/** The list type of an id, or undefined for one this version does not know. */
export function listTypeOf(id: string): ListType | undefined {
  return LIST_TYPES.find((t) => t.id === id);
}

/** True for the types whose items carry a check box. */
export function isChecklist(type: string): boolean {
  return type !== "note" && type !== "bullet" && type !== "num";
}

function readItem(v: unknown): ListItem {
  if (typeof v !== "object" || v === null || Array.isArray(v)) return { ...EMPTY_ITEM };
  const r = v as Record<string, unknown>;
  const item: ListItem = { x: typeof r.x === "string" ? r.x : "", c: r.c === true };
  if (typeof r.h === "string" && r.h !== "") item.h = r.h;
  return item;
}

/** The list a note holds, or null when it holds no list yet (plain text, other JSON, no `t` or `i`). */
export function parseNoteList(note: string): NoteList | null {
  const text = note.trim();
  if (!text.startsWith("{")) return null;
  let v: unknown;
  try {
    v = JSON.parse(text);
  } catch {
    return null;
  }
  if (typeof v !== "object" || v === null || Array.isArray(v)) return null;
  const r = v as Record<string, unknown>;
  if (typeof r.t !== "string" || !Array.isArray(r.i)) return null;
  return { t: r.t, i: r.i.map(readItem) };
}

/**
 * The note text of a list. "<" is written as its JSON escape: a note holding
 * one is read as markup when the project opens and would come back altered.
 */
export function writeNoteList(list: NoteList): string {
  const items = list.i.map((it) => (it.h ? { x: it.x, c: it.c, h: it.h } : { x: it.x, c: it.c }));
  return JSON.stringify({ t: list.t, i: items }).replace(/</g, "\\u003c");
}

/** The list after choosing a type: "note" one empty item; a preset on no items its presets; else the items kept. */
export function chooseListType(list: NoteList | null, type: string): NoteList {
  if (type === "note") return { t: type, i: [{ ...EMPTY_ITEM }] };
  const items = list?.i ?? [];
  const presets = PRESETS[type];
  if (presets && items.length === 0) return { t: type, i: presets.map(([x, h]) => ({ x, c: false, h })) };
  return { t: type, i: items.length > 0 ? items.map((it) => ({ ...it })) : [{ ...EMPTY_ITEM }] };
}

function withItems(list: NoteList, items: ListItem[]): NoteList {
  return { t: list.t, i: items.length > 0 ? items : [{ ...EMPTY_ITEM }] };
}

/** The list with item `at`'s text replaced. */
export function setItemText(list: NoteList, at: number, x: string): NoteList {
  return withItems(
    list,
    list.i.map((it, k) => (k === at ? { ...it, x } : it)),
  );
}

/** The list with item `at`'s check flipped. */
export function toggleItem(list: NoteList, at: number): NoteList {
  return withItems(
    list,
    list.i.map((it, k) => (k === at ? { ...it, c: !it.c } : it)),
  );
}

/** The list with an empty item inserted after `at` (at the end for −1 or past it). */
export function insertItemAfter(list: NoteList, at: number): NoteList {
  const k = at < 0 || at >= list.i.length ? list.i.length : at + 1;
  return withItems(list, [...list.i.slice(0, k), { ...EMPTY_ITEM }, ...list.i.slice(k)]);
}

/** The list without item `at`; a list emptied this way keeps one empty item. */
export function removeItem(list: NoteList, at: number): NoteList {
  return withItems(
    list,
    list.i.filter((_, k) => k !== at),
  );
}

/** The list with item `from` moved to position `to`. */
export function moveItem(list: NoteList, from: number, to: number): NoteList {
  if (from === to || from < 0 || from >= list.i.length) return list;
  const items = [...list.i];
  const [it] = items.splice(from, 1);
  items.splice(Math.max(0, Math.min(items.length, to)), 0, it);
  return withItems(list, items);
}

/** The count under a list: "<checked> / <n>" for checklists, "<n> item(s)" otherwise, nothing for a note. */
export function listCount(list: NoteList): string {
  if (list.t === "note") return "";
  const n = list.i.length;
  if (isChecklist(list.t)) return `${list.i.filter((it) => it.c).length} / ${n}`;
  return `${n} ${n === 1 ? "item" : "items"}`;
}
