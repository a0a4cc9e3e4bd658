// The stack viewer of one slot over the board, its edits sent through the
// page's controller and its pulled-out cards handed to the board's drag.

import { useEffect, useMemo, useState, type DragEvent } from "react";
import { ORPHAN_SCENES, fieldOf, trackTitleAt, type Board, type ScenePurpose } from "../../model/board";
import { stackViewerEntries } from "../../stacks";
import { StackViewer } from "../../stacks/view";
import { normalizeWritingStyle } from "../../../writer/model";
import { pageCardCache } from "../cards/cardCache";
import { slotLabel } from "../../model/cardData";
import type { CardOps } from "../cards/cardHost";
import type { PerSlotFieldName } from "../../model/perSlotFields";
import type { PlannerController } from "../../controller/PlannerController";
import type { LaneActions } from "./BoardLanes";
import type { LaneDnd } from "./useLaneDnd";
import { unknownKind } from "./StackedCell";

/** Props of `BoardStackViewer`. */
export interface BoardStackViewerProps {
  board: Board;
  slot: number;
  controller: PlannerController;
  ops: CardOps;
  actions: LaneActions;
  lane: LaneDnd;
  chapterNames: readonly string[];
  allChars: readonly string[];
  colorOf: (chapter: string) => string;
  /** True while a dialog above the viewer (the Beat Writer) owns Escape. */
  suppressEscape: boolean;
  onShowInTrack: (slot: number) => void;
  onClose: () => void;
}

const text = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);

function listAt<T>(board: Board, field: PerSlotFieldName, slot: number, n: number, read: (v: unknown) => T): T[] {
  const list = fieldOf(board, field)[slot];
  return Array.from({ length: n }, (_, j) => read(Array.isArray(list) ? list[j] : null));
}

const names = (v: unknown): string[] | null => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string" && x !== "") : null);

// The slot field and the stack field each operation writes, for the slot's own card (-1) and a stacked one.
const FIELDS = {
  title: ["titles", "stackTitles"],
  note: ["notes", "stackNotes"],
  synopsis: ["slotSynopses", "stackSynopses"],
  status: ["statuses", "stackStatuses"],
  color: ["sceneColors", "stackColors"],
  mode: ["slotModes", "stackModes"],
} as const satisfies Record<string, readonly [PerSlotFieldName, PerSlotFieldName]>;

/** The stack viewer of a slot, or nothing once the slot holds no card. */
export function BoardStackViewer(p: BoardStackViewerProps) {
  const { board, slot, controller } = p;
  const [pulledOut, setPulledOut] = useState(false);
  const dragging = p.lane.dnd.state.source !== null;
  const { onClose } = p;
  // A pulled-out card's drag ends on the board (dropped or given up); the viewer's work is done then.
  // Its own drag end may never come: the dropped card's column leaves the viewer with the drop.
  useEffect(() => {
    if (pulledOut && !dragging) onClose();
  }, [pulledOut, dragging, onClose]);
  const entries = useMemo(() => stackViewerEntries(board, slot, (k) => pageCardCache.get(k) ?? unknownKind(k)), [board, slot]);
  if (entries.length === 0) return null;
  const n = entries.length - 1;
  const write = (which: keyof typeof FIELDS, j: number, value: unknown) => {
    const [slotField, stackField] = FIELDS[which];
    if (j < 0) {
      if (which === "title") controller.setTitle(slot, typeof value === "string" ? value : "");
      else controller.setField(slot, slotField, value);
    } else controller.setStackField(slot, j, stackField, value);
  };
  const chapterTag = text(board.slotChapterTags?.[slot]);

  return (
    <StackViewer
      slotIndex={slot}
      entries={entries}
      slotChars={names(board.sceneChars?.[slot]) ?? []}
      slotPovChar={text(fieldOf(board, "slotPovChars")[slot])}
      purpose={(fieldOf(board, "scenePurposes")[slot] as ScenePurpose | null | undefined) ?? null}
      slotMotivations={(fieldOf(board, "slotCharMotivations")[slot] as Record<string, unknown> | null | undefined) ?? null}
      chapterTag={chapterTag}
      stackChars={listAt(board, "stackChars", slot, n, names)}
      stackPovChars={listAt(board, "stackPovChars", slot, n, text)}
      stackChapterTags={listAt(board, "stackChapterTags", slot, n, text)}
      stackChapterExclude={listAt(board, "stackChapterExclude", slot, n, (v) => (v === true ? true : null))}
      style={normalizeWritingStyle(board.writingStyle) ?? "book"}
      sceneLabel={(s, stack) => (stack === null ? slotLabel(s) : `${slotLabel(s)}.${stack + 1}`)}
      chapterLabel={chapterTag}
      slotTitle={text(board.titles?.[slot])}
      orphanScene={trackTitleAt(board, slot) === ORPHAN_SCENES}
      allChars={p.allChars}
      chapterNames={p.chapterNames}
      usedChapterNames={new Set(p.chapterNames)}
      colorOf={p.colorOf}
      suppressEscape={p.suppressEscape}
      onTitleChange={(j, t) => write("title", j, t)}
      onNoteChange={(j, t) => write("note", j, t)}
      onSynopsisChange={(j, t) => write("synopsis", j, t)}
      onSetStatus={(j, s) => write("status", j, s)}
      onColorChange={(j, c) => write("color", j, c)}
      onCardModeChange={(j, m) => write("mode", j, m)}
      onRemove={(j) => controller.removeStackedCard(slot, j)}
      onDuplicate={(j) => controller.duplicateInStack(slot, j)}
      onReorder={(from, to) => controller.reorderSlotCards(slot, from, to)}
      onCharsChange={(list) => controller.setField(slot, "sceneChars", list)}
      onStackCharsChange={(j, list) => controller.setStackField(slot, j, "stackChars", list)}
      onSlotPovCharChange={(name) => controller.setField(slot, "slotPovChars", name)}
      onStackPovCharChange={(j, name) => controller.setStackField(slot, j, "stackPovChars", name)}
      onChapterTagChange={(j, name) => (j < 0 ? p.ops.setChapter(slot, name) : controller.chooseStackChapter(slot, j, name))}
      onExcludeChange={(j, ex) => p.actions.setStackExclude(slot, j, ex)}
      onPurposeChange={(purpose) => controller.setField(slot, "scenePurposes", purpose)}
      onOpenBeatWriter={(req) => p.actions.openStacked(slot, req.stackIdx)}
      onCardDragStart={(j, e: DragEvent<HTMLElement>) => {
        setPulledOut(false);
        if (e.dataTransfer) e.dataTransfer.effectAllowed = "move";
        const source = p.lane.stackSource(slot, j)();
        if (source) p.lane.dnd.controller.begin(source);
      }}
      onCardDragEnd={() => p.lane.dnd.controller.end()}
      onPullOut={() => setPulledOut(true)}
      onShowInTrack={() => p.onShowInTrack(slot)}
      onClose={p.onClose}
    />
  );
}
