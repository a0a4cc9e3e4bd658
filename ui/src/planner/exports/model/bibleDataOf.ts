// The Story Bible's record, built from the active board and the project's
// values as they stand. Values are read in their held shapes; the bible's
// writers leave out whatever has the wrong shape.

import { bibleLocations, britishDate, type BibleCard, type BibleData, type BibleSlot } from "../../../exchange";
import { dateText } from "../../../clinic/arcs/storydays/model";
import { boardLabels } from "../../chapters";
import { STAGE_META, normStatus, slotCount, statusIsDone, type Board } from "../../model";
import { isPlainObject } from "../../../kit/json";
import { bibleObjects } from "./objectsOf";

const at = (v: unknown, i: number): unknown => (Array.isArray(v) ? v[i] : undefined);
const text = (v: unknown): string => (typeof v === "string" ? v : "");
const textOrNull = (v: unknown): string | null => (typeof v === "string" && v.trim() !== "" ? v.trim() : null);
const names = (v: unknown): string[] => (Array.isArray(v) ? v.filter((n): n is string => typeof n === "string" && n.trim() !== "") : []);
const list = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);

/** A card's status as the bible labels it: the stage in lower case ("draft 2", "wip", "done"), " ✓" when finished at an earlier stage. */
export function bibleStatusLabel(status: unknown): string | null {
  if (typeof status !== "string") return null;
  const stage = normStatus(status);
  if (stage === null) return null;
  const label = stage === "wip" || stage === "done" ? stage : (STAGE_META[stage]?.label.toLowerCase() ?? stage.toLowerCase());
  return statusIsDone(status) && stage !== "done" ? `${label} ✓` : label;
}

function when(value: unknown, zone: unknown): string | null {
  const raw = text(value).trim();
  const date = raw === "" ? "" : dateText(raw) || raw;
  const parts = [date, text(zone).trim()].filter((p) => p !== "");
  return parts.length > 0 ? parts.join(" · ") : null;
}

// The held motivations are lists of entries by name; the sheets read one text per kind.
function motivationTexts(profiles: unknown): Record<string, Record<string, string>> {
  const out: Record<string, Record<string, string>> = {};
  if (!isPlainObject(profiles)) return out;
  for (const [name, entries] of Object.entries(profiles)) {
    const kinds: Record<string, string> = {};
    for (const e of list(entries)) {
      if (!isPlainObject(e) || typeof e.type !== "string" || text(e.text).trim() === "") continue;
      kinds[e.type] = kinds[e.type] ? `${kinds[e.type]}\n${text(e.text).trim()}` : text(e.text).trim();
    }
    out[name] = kinds;
  }
  return out;
}

function stackCards(board: Board, i: number): BibleCard[] {
  return list(at(board.slotStacks, i)).map((_, j) => {
    const cell = (field: string) => at(at(board[field], i), j);
    return {
      title: text(cell("stackTitles")),
      note: text(cell("stackNotes")),
      synopsis: text(cell("stackSynopses")),
      status: bibleStatusLabel(cell("stackStatuses")),
      chars: names(cell("stackChars")),
      pov: textOrNull(cell("stackPovChars")),
      location: textOrNull(cell("stackLocations")),
      when: when(cell("stackDateValues"), cell("stackDates")),
    };
  });
}

function slotsOf(board: Board): BibleSlot[] {
  const labelOf = boardLabels(board);
  return Array.from({ length: slotCount(board) }, (_, i) => {
    const words = at(board.slotWordCounts, i);
    return {
      number: labelOf(i) || String(i + 1),
      title: text(at(board.titles, i)),
      note: text(at(board.notes, i)),
      synopsis: text(at(board.slotSynopses, i)),
      status: bibleStatusLabel(at(board.statuses, i)),
      chars: names(at(board.sceneChars, i)),
      pov: textOrNull(at(board.slotPovChars, i)),
      location: textOrNull(at(board.slotLocations, i)),
      when: when(at(board.slotDateValues, i), at(board.slotDates, i)),
      words: typeof words === "number" && Number.isFinite(words) && words > 0 ? words : 0,
      chapter: textOrNull(at(board.slotChapterTags, i)),
      stacks: stackCards(board, i),
    };
  });
}

/** What the bible needs of the project: a value by key, the cast in order and every board's sticky notes. */
export interface BibleSources {
  value(key: string): unknown;
  allChars: readonly string[];
  stickyNotes: readonly unknown[];
  /** Every board in order, for the scenes of the story objects. */
  boards?: readonly Board[];
  today?: Date;
}

/** The bible's record of the active board and the project. */
export function bibleDataOf(board: Board, sources: BibleSources): BibleData {
  const slots = slotsOf(board);
  const chapterOrder = names(board.chapterOrder);
  return {
    storyName: text(board.name).trim() || "Story",
    generatedAt: britishDate(sources.today ?? new Date()),
    slots,
    actMarkers: Array.isArray(board.actMarkers) ? board.actMarkers.filter((m) => typeof m === "number") : [],
    actLabels: Array.isArray(board.actLabels) ? board.actLabels : null,
    chapterOrder,
    chapterTitles: Object.fromEntries(chapterOrder.map((c) => [c, c])),
    plannerNotes: text(board.plannerNotes),
    storyQuestions: list(sources.value("storyQuestions")),
    plantPayoffs: list(sources.value("plantPayoffs")),
    knowledgeItems: list(sources.value("knowledgeItems")),
    allChars: sources.allChars,
    charProfiles: motivationTexts(sources.value("charProfiles")),
    charBios: sources.value("charBios"),
    charFacts: sources.value("charFacts"),
    charBackstory: sources.value("charBackstory"),
    charNotes: sources.value("charNotes"),
    allLocations: bibleLocations(sources.value("locationProfiles"), sources.value("extraLocations"), slots),
    locationProfiles: sources.value("locationProfiles"),
    objects: bibleObjects(sources.value("objects"), board, sources.boards ?? [board]),
    cmmState: sources.value("cmmState"),
    stickyNotes: sources.stickyNotes,
  };
}
