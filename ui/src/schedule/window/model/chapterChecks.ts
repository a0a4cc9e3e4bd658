// What each chapter still needs once its scenes are written: names to tag,
// places and synopses missing, plants without a payoff and questions not yet
// answered, and characters without their basics. A character is listed only
// in the first chapter that raises it.

/** An open note pinned to a card: a gap left in its prose, or a task. */
export interface CardNote {
  /** The note's id, which its dismissal is kept under. */
  id: string;
  kind: "gap" | "action";
  /** The gap's label, or the note's text (markup is taken out here). */
  text: string;
}

export interface ChapterCard {
  uid: string;
  title: string;
  done: boolean;
  /** Title, synopsis and prose as plain text. */
  text: string;
  place: string | null;
  chars: readonly string[];
  hasSynopsis: boolean;
  /** The card's open gaps and tasks, in the order they were made. */
  notes?: readonly CardNote[];
  /** The plants made on the card that are still open and have no payoff. */
  openPlants?: readonly OpenArc[];
  /** The questions raised on the card that are still open and not answered. */
  openQuestions?: readonly OpenArc[];
}

/** An arc still open on a card: its id, which its dismissal is kept under, and its name. */
export interface OpenArc {
  id: string;
  name: string;
}

export interface ChapterInput {
  name: string;
  cards: readonly ChapterCard[];
}

export interface ChapterItem {
  /** The key it is dismissed under: project, chapter and the item's own key. */
  key: string;
  text: string;
  cardUid: string | null;
}

export interface ChapterRow {
  name: string;
  count: number;
  done: number;
  written: boolean;
  items: ChapterItem[];
}

export interface ChapterChecks {
  rows: ChapterRow[];
  written: number;
  ready: number;
  itemsLeft: number;
}

const SKIP = new Set("the a an of and mr mrs ms miss dr sir lady lord old young little big my our your his her their".split(" "));
const BASICS: readonly [string, string][] = [
  ["what", "What"],
  ["need", "Need"],
  ["fear", "Fear"],
];

/** Longest note text an item quotes before it is cut at a word's end. */
const NOTE_QUOTE_MAX = 86;

/** A note's text as an item quotes it: without markup, on one line, cut after 86 characters at a word's end with "…". */
export function quotedNote(text: string): string {
  const plain = text
    .replace(/<[^>]*>/g, " ")
    .replace(/&nbsp;/g, " ")
    .replace(/&amp;/g, "&")
    .replace(/&lt;/g, "<")
    .replace(/&gt;/g, ">")
    .replace(/&quot;/g, '"')
    .replace(/&#39;/g, "'")
    .replace(/\s+/g, " ")
    .trim();
  if (plain.length <= NOTE_QUOTE_MAX) return plain;
  const cut = plain.slice(0, NOTE_QUOTE_MAX + 1);
  const end = cut.lastIndexOf(" ");
  return `${(end > 0 ? cut.slice(0, end) : plain.slice(0, NOTE_QUOTE_MAX)).replace(/[\s,;:.]+$/, "")}…`;
}

/** The words a character is searched for by: each word of the name but the common ones. */
export function searchTerms(name: string): string[] {
  return name
    .trim()
    .split(/\s+/)
    .filter((w) => w !== "" && !SKIP.has(w.toLowerCase().replace(/\.$/, "")));
}

function escape(w: string): string {
  return w.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

/** True when `text` holds one of the words whole, as written or in capitals. */
export function namedIn(text: string, terms: readonly string[]): boolean {
  const words = terms.flatMap((t) => [t, t.toUpperCase()]).map(escape);
  if (words.length === 0) return false;
  return new RegExp(`(?<![\\p{L}\\p{N}])(?:${words.join("|")})(?![\\p{L}\\p{N}])`, "u").test(text);
}

export interface ChapterCheckInput {
  projectId: string;
  chapters: readonly ChapterInput[];
  cast: readonly string[];
  /** Each character's profile entry types ("what", "need", …). */
  profileTypes(name: string): ReadonlySet<string>;
  /** Each place's filled notebook fields ("purpose", …); without it places are not checked. */
  placeFields?(name: string): ReadonlySet<string>;
  dismissed: ReadonlySet<string>;
}

/** Every chapter's housekeeping, with the dismissed items hidden. */
export function chapterChecks(input: ChapterCheckInput): ChapterChecks {
  const terms = new Map(input.cast.map((n) => [n, searchTerms(n)]));
  const raised = new Set<string>();
  const placesRaised = new Set<string>();
  const rows: ChapterRow[] = [];
  for (const ch of input.chapters) {
    const all: ChapterItem[] = [];
    const add = (itemKey: string, text: string, cardUid: string | null) =>
      all.push({ key: `${input.projectId}:${ch.name}:${itemKey}`, text, cardUid });
    for (const c of ch.cards) {
      for (const name of input.cast) {
        if (c.chars.includes(name)) continue;
        if (namedIn(c.text, terms.get(name) ?? []))
          add(`untagged:${c.uid}:${name}`, `${name} is named in ${c.title} but not on the card`, c.uid);
      }
      for (const n of c.notes ?? []) {
        const quote = quotedNote(n.text);
        if (n.kind === "gap") add(`gap:${n.id}`, `An unresolved gap in ${c.title}: ${quote}`, c.uid);
        else add(`note:${n.id}`, `An open note in ${c.title}: ${quote}`, c.uid);
      }
      if (!c.place) add(`place:${c.uid}`, `${c.title} has no location`, c.uid);
      if (!c.hasSynopsis) add(`synopsis:${c.uid}`, `${c.title} has no synopsis`, c.uid);
      for (const p of c.openPlants ?? []) add(`plant:${p.id}`, `${p.name} is planted in ${c.title} with no payoff yet`, c.uid);
      for (const q of c.openQuestions ?? []) add(`question:${q.id}`, `${q.name} is raised in ${c.title} and not answered yet`, c.uid);
    }
    for (const name of new Set(ch.cards.flatMap((c) => c.chars))) {
      if (raised.has(name)) continue;
      raised.add(name);
      const types = input.profileTypes(name);
      const empty = BASICS.filter(([t]) => !types.has(t)).map(([, label]) => label);
      if (empty.length > 0) add(`basics:${name}`, `${name}: ${empty.join(", ")} ${empty.length === 1 ? "is" : "are"} empty`, null);
    }
    if (input.placeFields) {
      for (const place of new Set(ch.cards.map((c) => c.place).filter((p): p is string => !!p))) {
        if (placesRaised.has(place)) continue;
        placesRaised.add(place);
        if (!input.placeFields(place).has("purpose")) add(`purpose:${place}`, `${place} has no Purpose`, null);
      }
    }
    const items = all.filter((i) => !input.dismissed.has(i.key));
    const done = ch.cards.filter((c) => c.done).length;
    rows.push({ name: ch.name, count: ch.cards.length, done, written: ch.cards.length > 0 && done === ch.cards.length, items });
  }
  return {
    rows,
    written: rows.filter((r) => r.written).length,
    ready: rows.filter((r) => r.written && r.items.length > 0).length,
    itemsLeft: rows.reduce((a, r) => a + r.items.length, 0),
  };
}
