// The Beat Writer's opening request for a card of the active board. Every
// callback writes through the controller's card writers, so it finds its card
// by uid and does nothing once another project or board is open.

import type { Board } from "../model/board";
import type { CardKind } from "../model/cardKinds";
import { chapterColor, chapterNames } from "../model/chapterIndex";
import { boardLabels, tracksInDisplayOrder } from "../chapters";
import type { BeatPurpose, BeatWriterRequest, NavBeat, StackedNote } from "../../writer/model";
import type { CardWriter } from "./beatWriterCommands";
import { setSlotField, setSlotTitle, setStackField } from "../model/editing/fieldOps";
import { slotStyle } from "../model/cardData";
import type { TechniqueSummary } from "../model/readBoardIntoPage";
import { readBoardNotes, type StickyNote } from "../model/stickyNotes";
import { sceneChoices } from "../notes/model/noteFields";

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
  controller: {
    cardWriter(slot: number, uid: string | null): CardWriter;
    /** The board as it stands now, for the notes a request reads after opening. */
    board?(): Board | null;
    /** The card's chapter chooser; without it the chapter is read-only in the editor. */
    cardChapter?(
      slot: number,
      stack: number,
      uid: string | null,
    ): (name: string | null, settled?: (chapter: string | null) => void) => void;
  },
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
  const slotUid = own ? uid : (board.slotUids?.[slot] ?? null);
  const writer = controller.cardWriter(slot, slotUid);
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
    onCharsChange: (names: string[]) =>
      (field("sceneChars", "stackChars") as (v: string[] | null) => void)(names.length > 0 ? names : null),
    onLocationChange: field("slotLocations", "stackLocations") as (name: string | null) => void,
    onActTagChange: field("slotActTags", "stackActTags") as (act: string | null) => void,
    ...(controller.cardChapter ? { onChapterTagChange: controller.cardChapter(slot, stack, slotUid) } : {}),
    purpose: own ? (board.scenePurposes?.[slot] ?? null) : null,
    // A scene's purpose is its slot's; a stacked card shows none of its own.
    onPurposeChange: own ? writer<BeatPurpose>((b, s, v) => setSlotField(b, "scenePurposes", s, v)) : undefined,
    status: text(get("statuses", "stackStatuses")) || null,
    onStatusChange: field("statuses", "stackStatuses") as (status: string) => void,
    wordCountTarget: (get("slotWordCounts", "stackWordCounts") as number | null) ?? null,
    onWordCountTargetChange: field("slotWordCounts", "stackWordCounts") as (n: number | null) => void,
    actZones: board.actZones ?? [],
    allChapterNames: names,
    // Every chapter in the colour the board shows it in, chosen or not.
    chapterColorMap: Object.fromEntries(names.map((n) => [n, chapterColor(board, n, names)])),
    beatStyle: slotStyle(board, slot),
    stackTitle: text(board.titles?.[slot]),
    stackNotes,
    boardId: board.id,
    stickyNotes: readBoardNotes(board),
    readStickyNotes: () => {
      const now = controller.board?.();
      return readBoardNotes(now && now.id === board.id ? now : board);
    },
    onStickyNotesChange: writer<StickyNote[]>((b, _s, notes) => ({ ...b, stickyNotes: notes.length > 0 ? notes : null })),
    noteBeatChoices: sceneChoices(board),
    storyDate: text(get("slotDateValues", "stackDateValues")).trim() || null,
    onStoryDateChange: field("slotDateValues", "stackDateValues") as (value: string | null) => void,
    ...extra,
  };
}

/** The card kind at a place of the board, or null when no card is there. */
function kindAt(board: Board, slot: number, stack: number): CardKind | null {
  const kind = stack < 0 ? board.slotIds[slot] : board.slotStacks?.[slot]?.[stack];
  return kind === null || kind === undefined ? null : kind;
}

/** A technique card's name stands in for its title when it has none. */
type SummaryOf = (kind: CardKind) => TechniqueSummary | undefined;

/** The board's beats in display order, each card followed by its stacked cards, with their board labels. */
export function beatNavSeq(board: Board, summaryOf?: SummaryOf): NavBeat[] {
  const trackOrder = list(board.trackOrder);
  const label = boardLabels(board, { trackOrder });
  const titleOf = (slot: number, stack: number, title: unknown): string => {
    const kind = kindAt(board, slot, stack);
    const own = text(title);
    return own !== "" || kind === null || kind <= 0 ? own : (summaryOf?.(kind)?.name ?? "");
  };
  const out: NavBeat[] = [];
  for (const track of tracksInDisplayOrder(board, trackOrder)) {
    for (const slot of track.slots) {
      if (kindAt(board, slot, -1) === null) continue;
      out.push({ slotIdx: slot, stackIdx: -1, label: label(slot), title: titleOf(slot, -1, board.titles?.[slot]) });
      const kinds = board.slotStacks?.[slot];
      const titles = (board.stackTitles as unknown[] | undefined)?.[slot];
      (Array.isArray(kinds) ? kinds : []).forEach((kind, pos) => {
        if (kind === null || kind === undefined) return;
        out.push({
          slotIdx: slot,
          stackIdx: pos,
          label: label(slot, pos),
          title: titleOf(slot, pos, Array.isArray(titles) ? titles[pos] : null),
        });
      });
    }
  }
  return out;
}

/**
 * What split view needs of the planner: the beats of the active board, and the
 * request for another of them, built from the board as it stands when the
 * writer picks it (a pane closed earlier has handed its prose back by then).
 * Nothing is built once another board is active or the card is gone.
 */
export function splitViewInputs(
  controller: { cardWriter(slot: number, uid: string | null): CardWriter; board(): Board | null },
  summaryOf?: SummaryOf,
): Pick<BeatWriterRequest, "navSeq" | "onBuildSplitRequest"> {
  const board = controller.board();
  if (!board) return {};
  return {
    navSeq: beatNavSeq(board, summaryOf),
    onBuildSplitRequest: (slot, stack) => {
      const now = controller.board();
      if (!now || now.id !== board.id) return null;
      const kind = kindAt(now, slot, stack);
      if (kind === null) return null;
      return beatRequestFor(controller, now, slot, stack, summaryOf?.(kind));
    },
  };
}
