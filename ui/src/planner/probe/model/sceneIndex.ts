// The searched texts of one board, read once per board: boards are replaced,
// never changed in place, so a board object keeps its index for as long as
// it lives and a search per key only scans texts read before.

import { hasTrackTitles, slotCount, trackTitleAt, type Board } from "../../model/board";
import { slotLabel } from "../../model/cardData";
import type { ProbeField } from "./probeFields";
import { noteText } from "./probeText";

/** One searched text of a scene, with its lower-cased form. */
export interface FieldText {
  readonly field: ProbeField;
  readonly text: string;
  readonly lower: string;
}

/** A scene of the index: where it is, the label its card shows on the board, its track and title, and its texts in search order. */
export interface IndexedScene {
  readonly slot: number;
  readonly label: string;
  readonly track: string | null;
  /** The card's title, or null when it has none. */
  readonly title: string | null;
  readonly texts: readonly FieldText[];
}

/** A story question as the search needs it: its text, its boards, and the places it is raised, staged or answered. */
export interface ProbeQuestion {
  readonly text: string;
  readonly plannerIds: readonly string[] | null;
  readonly places: readonly { readonly board: string; readonly slot: number }[];
}

/** The question texts of one board, by slot. */
export type QuestionsBySlot = ReadonlyMap<number, readonly string[]>;

const str = (v: unknown): string => (typeof v === "string" ? v.trim() : "");
const texts = (v: unknown): string[] => (Array.isArray(v) ? v.map(str).filter((t) => t !== "") : []);
const at = (board: Board, field: string, slot: number): unknown => {
  const list = board[field];
  return Array.isArray(list) ? list[slot] : undefined;
};

function purposeText(v: unknown): string {
  if (typeof v !== "object" || v === null) return "";
  const p = v as Record<string, unknown>;
  return [p.goal, p.conflict, p.outcome]
    .map(str)
    .filter((t) => t !== "")
    .join(" ");
}

function motivationText(v: unknown): string {
  if (typeof v !== "object" || v === null || Array.isArray(v)) return "";
  const parts: string[] = [];
  for (const [name, entries] of Object.entries(v as Record<string, unknown>)) {
    const said = Array.isArray(entries) ? entries.map((e) => str((e as { text?: unknown } | null)?.text)).filter((t) => t !== "") : [];
    if (said.length > 0 || name.trim() !== "") parts.push([name, ...said].join(" "));
  }
  return parts.join(" ");
}

function stackTexts(board: Board, slot: number): string[] {
  const titles = texts(at(board, "stackTitles", slot));
  const notes = (Array.isArray(at(board, "stackNotes", slot)) ? (at(board, "stackNotes", slot) as unknown[]) : [])
    .map((n) => (typeof n === "string" ? noteText(n) : ""))
    .filter((t) => t !== "");
  const chars = (Array.isArray(at(board, "stackChars", slot)) ? (at(board, "stackChars", slot) as unknown[]) : []).flatMap(texts);
  return [titles.join(" "), notes.join(" "), chars.join(" ")];
}

/** The texts of a slot in the order they are tried; empty texts left out. */
function slotTexts(board: Board, slot: number, questions: readonly string[] | undefined): FieldText[] {
  const notes = at(board, "notes", slot);
  const raw: [ProbeField, string][] = [
    ["title", str(at(board, "titles", slot))],
    ["characters", texts(at(board, "sceneChars", slot)).join(" ")],
    ["location", str(at(board, "slotLocations", slot))],
    ["notes", typeof notes === "string" ? noteText(notes) : ""],
    ["beat", str(at(board, "beatDescs", slot))],
    ["pov", str(at(board, "slotPovChars", slot))],
    ["type", str(at(board, "sceneColors", slot))],
    ...stackTexts(board, slot).map((t): [ProbeField, string] => ["stack", t]),
    ["goal", purposeText(at(board, "scenePurposes", slot))],
    ["motivation", motivationText(at(board, "slotCharMotivations", slot))],
    ["question", (questions ?? []).join(" · ")],
  ];
  return raw.filter(([, text]) => text !== "").map(([field, text]) => ({ field, text, lower: text.toLowerCase() }));
}

/** The scenes of a board with at least one text, in slot order. */
export function indexBoard(board: Board, questions: QuestionsBySlot): IndexedScene[] {
  const titled = hasTrackTitles(board);
  const out: IndexedScene[] = [];
  for (let slot = 0, n = slotCount(board); slot < n; slot++) {
    const found = slotTexts(board, slot, questions.get(slot));
    if (found.length === 0) continue;
    const title = str(at(board, "titles", slot));
    out.push({
      slot,
      label: slotLabel(slot),
      track: titled ? trackTitleAt(board, slot) : null,
      title: title === "" ? null : title,
      texts: found,
    });
  }
  return out;
}

/**
 * The question texts of each board by slot: a question belongs to the boards
 * its `plannerIds` name, or to the first board when it names none, and counts
 * at the places it has on a board it belongs to.
 */
export function questionsByBoard(questions: readonly ProbeQuestion[], firstBoard: string | null): Map<string, Map<number, string[]>> {
  const out = new Map<string, Map<number, string[]>>();
  for (const q of questions) {
    const text = q.text.trim();
    if (text === "") continue;
    const owned = (board: string) => (q.plannerIds && q.plannerIds.length > 0 ? q.plannerIds.includes(board) : board === firstBoard);
    for (const place of q.places) {
      if (!owned(place.board)) continue;
      let bySlot = out.get(place.board);
      if (!bySlot) out.set(place.board, (bySlot = new Map()));
      const list = bySlot.get(place.slot) ?? [];
      if (!list.includes(text)) list.push(text);
      bySlot.set(place.slot, list);
    }
  }
  return out;
}
