// The Beat Writer's opening request for a card of the active board. Every
// callback writes through the controller's card writers, so it finds its card
// by uid and does nothing once another project or board is open.

import type { Board } from "../model/board";
import { chapterNames } from "../model/chapterIndex";
import type { BeatPurpose, BeatWriterRequest, StackedNote } from "../../writer/model";
import type { CardWriter } from "./beatWriterCommands";
import { setSlotField, setSlotTitle, setStackField } from "../model/editing/fieldOps";
import { slotStyle } from "../model/cardData";
import type { TechniqueSummary } from "../model/readBoardIntoPage";

function text(v: unknown): string {
  return typeof v === "string" ? v : "";
}

function list(v: unknown): string[] {
  return Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : [];
}

/** The slot's stacked cards with their notes and details, as the Beat Writer's stack export writes them. */
function stackedNotesOf(board: Board, slot: number): StackedNote[] {
  const kinds = board.slotStacks?.[slot];
  if (!Array.isArray(kinds)) return [];
  const at = (field: string, pos: number): unknown => {
    const inner = (board[field] as unknown[] | undefined)?.[slot];
    return Array.isArray(inner) ? inner[pos] : undefined;
  };
  return kinds.map((_, pos) => ({
    title: text(at("stackTitles", pos)),
    note: text(at("stackNotes", pos)),
    details: {
      act: text(at("stackActTags", pos)) || null,
      chapter: text(at("stackChapterTags", pos)) || null,
      characters: list(at("stackChars", pos)),
      location: text(at("stackLocations", pos)) || null,
    },
  }));
}

/** The request that opens the Beat Writer on the card at (slot, stack); stack -1 is the slot's own card. */
export function beatRequestFor(
  controller: { cardWriter(slot: number, uid: string | null): CardWriter },
  board: Board,
  slot: number,
  stack = -1,
  summary?: TechniqueSummary,
  extra: Partial<BeatWriterRequest> = {},
): BeatWriterRequest | null {
  const own = stack < 0;
  if (own && (board.slotIds[slot] === null || board.slotIds[slot] === undefined)) return null;
  const stackUids = board.stackUids?.[slot];
  const uid = own ? (board.slotUids?.[slot] ?? null) : Array.isArray(stackUids) ? (stackUids[stack] ?? null) : null;
  const kind = own ? board.slotIds[slot] : board.slotStacks?.[slot]?.[stack];
  const writer = controller.cardWriter(slot, own ? uid : (board.slotUids?.[slot] ?? null));
  // The value of a card field: the slot field for the slot's own card, its stack twin for a stacked one.
  const get = (slotField: string, stackField: string): unknown => {
    if (own) return (board[slotField] as unknown[] | undefined)?.[slot];
    const inner = (board[stackField] as unknown[] | undefined)?.[slot];
    return Array.isArray(inner) ? inner[stack] : undefined;
  };
  const title = text(get("titles", "stackTitles"));
  const field = (slotField: Parameters<typeof setSlotField>[1], stackField: Parameters<typeof setStackField>[1]) =>
    writer<unknown>((b, s, v) => (own ? setSlotField(b, slotField, s, v) : setStackField(b, stackField, s, stack, v)));
  const names = chapterNames(board);
  const stackNotes = stackedNotesOf(board, slot);
  return {
    note: text(get("notes", "stackNotes")),
    onNoteChange: field("notes", "stackNotes") as (html: string) => void,
    synopsis: text(get("slotSynopses", "stackSynopses")) || null,
    onSynopsisChange: field("slotSynopses", "stackSynopses") as (t: string) => void,
    cardMode: get("slotModes", "stackModes") === "research" ? "research" : "writing",
    onCardModeChange: field("slotModes", "stackModes") as (m: "writing" | "research") => void,
    title: title !== "" ? title : summary && typeof kind === "number" && kind > 0 ? summary.name : "",
    onTitleChange: own ? writer<string>((b, s, v) => setSlotTitle(b, s, v)) : (field("titles", "stackTitles") as (t: string) => void),
    techName: summary && typeof kind === "number" && kind > 0 ? summary.name : null,
    techId: typeof kind === "number" && kind > 0 ? kind : null,
    slotIdx: slot,
    stackIdx: stack,
    cardUid: typeof uid === "string" ? uid : null,
    actLabel: text(get("slotActTags", "stackActTags")) || null,
    chapterTag: text(get("slotChapterTags", "stackChapterTags")) || null,
    chars: list(get("sceneChars", "stackChars")),
    location: text(get("slotLocations", "stackLocations")) || null,
    purpose: own ? (board.scenePurposes?.[slot] ?? null) : null,
    // A scene's purpose is its slot's; a stacked card shows none of its own.
    onPurposeChange: own ? writer<BeatPurpose>((b, s, v) => setSlotField(b, "scenePurposes", s, v)) : undefined,
    status: text(get("statuses", "stackStatuses")) || null,
    onStatusChange: field("statuses", "stackStatuses") as (status: string) => void,
    wordCountTarget: (get("slotWordCounts", "stackWordCounts") as number | null) ?? null,
    onWordCountTargetChange: field("slotWordCounts", "stackWordCounts") as (n: number | null) => void,
    actZones: board.actZones ?? [],
    allChapterNames: names,
    chapterColorMap: board.chapterColorMap ?? {},
    beatStyle: slotStyle(board, slot),
    stackTitle: text(board.titles?.[slot]),
    stackNotes,
    ...extra,
  };
}
