// Small boards for the story-step tests: slots listed in order, each with an
// optional stack, chapter tag, track title and Speed, Demand and Tension.

import { setField, type Board, type SlotSwt } from "../../../../planner/model";

export interface TestCard {
  kind?: number;
  title?: string;
  synopsis?: string;
  note?: string;
  chars?: string[];
  location?: string;
  research?: boolean;
}

export interface TestSlot extends TestCard {
  chapter?: string;
  track?: string;
  swt?: SlotSwt;
  stack?: TestCard[];
}

/** A board of the given slots; `extra` fields win. */
export function stepBoard(slots: readonly TestSlot[], extra: Partial<Board> = {}): Board {
  const b: Board = { id: "b", name: "Story", slotIds: [] };
  const col = (f: string, pick: (s: TestSlot, i: number) => unknown) => setField(b, f, slots.map(pick));
  const stackCol = (f: string, pick: (c: TestCard) => unknown) =>
    setField(
      b,
      f,
      slots.map((s) => (s.stack ?? []).map(pick)),
    );
  col("slotIds", (s) => s.kind ?? -1);
  col("titles", (s, i) => s.title ?? `Card ${i}`);
  col("slotSynopses", (s) => s.synopsis ?? null);
  col("notes", (s) => s.note ?? null);
  col("sceneChars", (s) => s.chars ?? null);
  col("slotLocations", (s) => s.location ?? null);
  col("slotModes", (s) => (s.research ? "research" : "writing"));
  col("slotChapterTags", (s) => s.chapter ?? null);
  col("chapterTitles", (s) => s.track ?? null);
  col("slotSwt", (s) => s.swt ?? null);
  stackCol("slotStacks", (c) => c.kind ?? -1);
  stackCol("stackTitles", (c) => c.title ?? "");
  stackCol("stackSynopses", (c) => c.synopsis ?? null);
  stackCol("stackNotes", (c) => c.note ?? null);
  stackCol("stackChars", (c) => c.chars ?? null);
  stackCol("stackLocations", (c) => c.location ?? null);
  stackCol("stackModes", (c) => (c.research ? "research" : "writing"));
  stackCol("stackChapterTags", () => null);
  return Object.assign(b, extra);
}
