// The stems of a project as the studio shows them: every quick note with a
// stem form, with what its card says about it (speaker, scene, beat,
// chapter, place, point of view) when it is pinned on the active board.

import { STEM_FORMS, isStem, type Board, type StemFormId, type StickyNote } from "../../model";

/** Where a stem stands: not pinned, pinned to a beat, or in that beat's prose. */
export type StemPlacementKind = "loose" | "beat" | "text";

export interface StemRecord {
  id: string;
  text: string;
  color: string | null;
  font: string;
  form: StemFormId;
  bloom: boolean;
  done: boolean;
  createdAt: number;
  chars: string[];
  locations: string[];
  speaker: string | null;
  speakerColor: string | null;
  speakerPhoto: string | null;
  /** Book order on the active board (1000 × slot + stack position + 1), or null when not placed here. */
  order: number | null;
  sceneLabel: string | null;
  beatTitle: string | null;
  chapter: string | null;
  act: string | null;
  location: string | null;
  locationPhoto: string | null;
  pov: string | null;
  placement: StemPlacementKind;
  /** The card's prose when placed here. */
  prose: string | null;
  beat: { slot: number; stack: number } | null;
  /** Pinned to a card of another board. */
  elsewhere: boolean;
  visibleHere: boolean;
}

/** What the records read outside the notes and the board. */
export interface StemLookups {
  defaultFont: string;
  colorOf(name: string): string;
  characterPhoto(name: string): string | null;
  locationPhoto(name: string): string | null;
  placement(note: StickyNote): StemPlacementKind;
}

const text = (v: unknown): string | null => (typeof v === "string" && v.trim() !== "" ? v.trim() : null);
const at = (list: unknown, i: number): unknown => (Array.isArray(list) ? list[i] : undefined);
const at2 = (list: unknown, i: number, j: number): unknown => at(at(list, i), j);
const pad = (n: number) => String(n + 1).padStart(2, "0");

/** The label and number of a stem form, "Stem" for a form the list does not know. */
export function stemFormMeta(form: unknown): { id: StemFormId; label: string; hint: string } {
  return STEM_FORMS.find((f) => f.id === form) ?? STEM_FORMS[0];
}

function placeOn(board: Board, note: StickyNote): { slot: number; stack: number } | null {
  if (note.slotIndex === null || (note.boardId !== null && note.boardId !== board.id)) return null;
  if (note.slotIndex < 0 || note.slotIndex >= board.slotIds.length) return null;
  return { slot: note.slotIndex, stack: note.stackPos ?? -1 };
}

function actLabel(board: Board, slot: number): string | null {
  const markers = Array.isArray(board.actMarkers) ? board.actMarkers : [];
  if (markers.length === 0) return null;
  const index = markers.filter((m) => typeof m === "number" && m <= slot).length;
  const label = at(board.actLabels, index);
  return text(label) ?? `Act ${index + 1}`;
}

/** The studio's record of one stem. */
export function stemRecord(note: StickyNote, board: Board, look: StemLookups): StemRecord {
  const place = placeOn(board, note);
  const stacked = place !== null && place.stack >= 0;
  const s = place?.slot ?? 0;
  const j = place?.stack ?? -1;
  const speaker = note.chars[0] ?? null;
  const ownLocation = (note.locations ?? [])[0] ?? null;
  const cardLocation = place ? text(stacked ? at2(board.stackLocations, s, j) : at(board.slotLocations, s)) : null;
  const location = ownLocation ?? cardLocation;
  const prose = place ? text(stacked ? at2(board.stackNotes, s, j) : at(board.notes, s)) : null;
  const beatTitle = place ? (stacked ? (text(at2(board.stackTitles, s, j)) ?? `Beat ${j + 1}`) : text(at(board.titles, s))) : null;
  const chapter = place
    ? text(stacked ? (at2(board.stackChapterTags, s, j) ?? at(board.slotChapterTags, s)) : at(board.slotChapterTags, s))
    : null;
  const povList = place ? (stacked ? at2(board.stackPovChars, s, j) : at(board.slotPovChars, s)) : null;
  const pov = text(Array.isArray(povList) ? povList[0] : povList);
  const visibleHere = !note.plannerIds || note.plannerIds.length === 0 || note.plannerIds.includes(board.id);
  return {
    id: note.id,
    text: note.text,
    color: typeof note.stemColor === "string" ? note.stemColor : null,
    font: typeof note.stemFont === "string" && note.stemFont !== "" ? note.stemFont : look.defaultFont,
    form: stemFormMeta(note.stem).id,
    bloom: note.bloom === true,
    done: note.done,
    createdAt: note.createdAt,
    chars: [...note.chars],
    locations: [...(note.locations ?? [])],
    speaker,
    speakerColor: speaker ? look.colorOf(speaker) : null,
    speakerPhoto: speaker ? look.characterPhoto(speaker) : null,
    order: place ? 1000 * place.slot + (stacked ? j + 1 : 0) + 1 : null,
    sceneLabel: place ? `Scene ${pad(s)}${stacked ? `.${j + 1}` : ""}` : null,
    beatTitle,
    chapter,
    act: place ? actLabel(board, s) : null,
    location,
    locationPhoto: location ? look.locationPhoto(location) : null,
    pov,
    placement: look.placement(note),
    prose,
    beat: place,
    elsewhere: note.slotIndex !== null && note.boardId !== null && note.boardId !== board.id,
    visibleHere,
  };
}

/** Every stem of the project, in the order the notes come. */
export function stemRecords(notes: readonly StickyNote[], board: Board, look: StemLookups): StemRecord[] {
  return notes.filter(isStem).map((n) => stemRecord(n, board, look));
}
