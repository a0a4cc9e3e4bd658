// Small boards for the story-day and continuity tests: cards listed in order,
// each a slot card with optional stacked cards, chapters and tracks.

import { PER_SLOT_FIELDS, setField, TIME_CRAFT, NOTE_LIST, type Board } from "../../../../planner/model";

export interface TestCard {
  uid?: string;
  title?: string;
  date?: string;
  /** A screenplay scene heading, written as the card's first paragraph. */
  heading?: string;
  note?: string;
  kind?: number;
  chars?: string[];
  location?: string;
}

export interface TestSlot extends TestCard {
  /** The chapter tag; "Ch 1" when not given, null for none. */
  chapter?: string | null;
  /** A track title starting at this slot. */
  track?: string;
  research?: boolean;
  /** A Time Craft card of this sub-type in place of a scene. */
  timeCraft?: string;
  stack?: TestCard[];
}

const noteOf = (c: TestCard): string | null =>
  c.note ?? (c.heading ? `<p class="s-slug">${c.heading}</p><p class="s-action">They talk.</p>` : null);

/** A board of the given slots; slot i's card has uid "u<i>" and stacked card j "u<i>.<j>" unless given; `extra` fields win. */
export function storyBoard(slots: readonly TestSlot[], extra: Partial<Board> = {}): Board {
  const b: Board = { id: "b", name: "Story", slotIds: [] };
  const col = (f: string, pick: (s: TestSlot, i: number) => unknown) => setField(b, f, slots.map(pick));
  const stackCol = (f: string, pick: (c: TestCard, i: number, j: number) => unknown) =>
    setField(
      b,
      f,
      slots.map((s, i) => (s.stack ?? []).map((c, j) => pick(c, i, j))),
    );
  col("slotIds", (s) => (s.timeCraft !== undefined ? TIME_CRAFT : (s.kind ?? -1)));
  col("slotUids", (s, i) => s.uid ?? `u${i}`);
  col("titles", (s, i) => s.title ?? `Scene ${i}`);
  col("notes", (s) => (s.timeCraft !== undefined ? `${s.timeCraft}\u001f\u001f\u001f` : noteOf(s)));
  col("slotDateValues", (s) => s.date ?? null);
  col("sceneChars", (s) => s.chars ?? null);
  col("slotLocations", (s) => s.location ?? null);
  col("slotModes", (s) => (s.research ? "research" : "writing"));
  col("slotChapterTags", (s) => (s.chapter === undefined ? "Ch 1" : s.chapter));
  col("chapterTitles", (s) => s.track ?? null);
  stackCol("slotStacks", (c) => c.kind ?? -1);
  stackCol("stackUids", (c, i, j) => c.uid ?? `u${i}.${j}`);
  stackCol("stackTitles", (c, i, j) => c.title ?? `Scene ${i}.${j}`);
  stackCol("stackNotes", (c) => noteOf(c));
  stackCol("stackDateValues", (c) => c.date ?? null);
  stackCol("stackChars", (c) => c.chars ?? null);
  stackCol("stackLocations", (c) => c.location ?? null);
  Object.assign(b, extra);
  for (const f of PER_SLOT_FIELDS)
    if (!Array.isArray(b[f.name]))
      setField(
        b,
        f.name,
        slots.map(() => (f.scope === "stack" ? [] : f.empty)),
      );
  return b;
}

/** A Note/List card's note holding a Continuity list. */
export function continuityList(items: readonly [string, boolean][]): TestCard {
  return { kind: NOTE_LIST, note: JSON.stringify({ t: "cont", i: items.map(([x, c]) => ({ x, c })) }) };
}
