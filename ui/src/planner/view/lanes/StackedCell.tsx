// A stacked card laid out along its track: the stacked card itself, a drag
// source out of its stack and a drop target before or after it, with the
// exclusion and insert controls under it.

import { useMemo, useRef, useSyncExternalStore } from "react";
import { fieldOf, type Board } from "../../model/board";
import type { TechniqueSummary } from "../../model/readBoardIntoPage";
import { StackedCard } from "../../stacks/view";
import { normalizeWritingStyle } from "../../../writer/model";
import { pageCardCache } from "../cards/cardCache";
import { slotLabel } from "../../model/cardData";
import { setStackField } from "../../model/editing/fieldOps";
import type { PlannerController } from "../../controller/PlannerController";
import type { LaneActions } from "./BoardLanes";
import type { LaneDnd } from "./useLaneDnd";
import { keepFieldsSelectable } from "./keepFieldsSelectable";
import { useCardHost } from "../cards/cardHost";
import type { ArcCardRef } from "../../model";
import "../cards/cardParts.css";
import "./StackedCell.css";

/** Props of `StackedCell`. */
export interface StackedCellProps {
  board: Board;
  slot: number;
  pos: number;
  actions: LaneActions;
  controller?: PlannerController;
  lane?: LaneDnd;
  chapterNames: readonly string[];
  colorOf: (chapter: string) => string;
}

function entryOf(board: Board, field: Parameters<typeof fieldOf>[1], slot: number, pos: number): unknown {
  const list = fieldOf(board, field)[slot];
  return Array.isArray(list) ? list[pos] : null;
}

function text(v: unknown): string | null {
  return typeof v === "string" && v !== "" ? v : null;
}

function names(v: unknown): string[] {
  return Array.isArray(v) ? v.filter((x): x is string => typeof x === "string" && x !== "") : [];
}

const noSubscribe = () => () => {};
const noSnapshot = () => null;

/** The display record of a kind the library has not answered for yet. */
export function unknownKind(kind: unknown): TechniqueSummary {
  const id = typeof kind === "number" ? kind : -1;
  return {
    id,
    name: "Card",
    techniqueNumber: "",
    categoryName: "",
    lensColor: null,
    pacingDelta: null,
    cognitiveLoad: null,
    powerSuspense: null,
    definition: "",
  };
}

/** One card of a laid-out stack. */
export function StackedCell({ board, slot, pos, actions, controller, lane, chapterNames, colorOf }: StackedCellProps) {
  const kind = board.slotStacks?.[slot]?.[pos];
  const uid = text(board.stackUids?.[slot]?.[pos]);
  const excluded = entryOf(board, "stackChapterExclude", slot, pos) === true;
  const own = text(entryOf(board, "stackChapterTags", slot, pos));
  const slotChapter = text(board.slotChapterTags?.[slot]);
  const chapter = excluded ? null : (own ?? slotChapter);
  const ownAct = text(entryOf(board, "stackActTags", slot, pos));
  const slotAct = text(fieldOf(board, "slotActTags")[slot]);
  const style = normalizeWritingStyle(board.writingStyle) ?? "book";
  const used = useMemo(() => new Set(chapterNames), [chapterNames]);
  const summary = (typeof kind === "number" ? pageCardCache.get(kind) : undefined) ?? unknownKind(kind);
  const tech = { ...summary, uid };
  const side = lane?.dnd.stackSide;
  const dropSide = side && side.slot === slot && side.stack === pos ? side.side : null;
  const dragProps = lane
    ? { ...lane.dnd.sourceProps(lane.stackSource(slot, pos)), ...lane.dnd.stackCardTargetProps(slot, pos) }
    : undefined;
  const set = (field: Parameters<typeof setStackField>[1], value: unknown) => controller?.setStackField(slot, pos, field, value);
  const words = entryOf(board, "stackWordCounts", slot, pos);
  // The arcs the card carries: its rows, its footer counts and the choosers its buttons open.
  const { arcs, continuity, objects } = useCardHost();
  useSyncExternalStore(arcs ? arcs.subscribe : noSubscribe, arcs ? arcs.snapshot : noSnapshot);
  const cardTitle = text(entryOf(board, "stackTitles", slot, pos)) ?? "";
  const cardChars = useMemo(() => names(entryOf(board, "stackChars", slot, pos)), [board, slot, pos]);
  const cardPlace = text(entryOf(board, "stackLocations", slot, pos));
  const arcCard: ArcCardRef = useMemo(
    () => ({ slot, stack: pos, uid, title: cardTitle, pov: null, chars: cardChars, location: cardPlace }),
    [slot, pos, uid, cardTitle, cardChars, cardPlace],
  );
  const pressed = useRef<Element | null>(null);
  const arcCounts = arcs ? { ...arcs.counts(arcCard), notes: 0 } : undefined;

  return (
    <div
      className="qm-card-wrap qm-stacked-wrap"
      data-slot={slot}
      data-stack={pos}
      onMouseDownCapture={(e) => {
        pressed.current = e.target instanceof Element ? e.target.closest("button") : null;
        keepFieldsSelectable(e);
      }}
    >
      <StackedCard
        tech={tech}
        slotIndex={slot}
        stackIndex={pos}
        label={`${slotLabel(slot)}.${pos + 1}`}
        title={text(entryOf(board, "stackTitles", slot, pos))}
        note={text(entryOf(board, "stackNotes", slot, pos))}
        synopsis={text(entryOf(board, "stackSynopses", slot, pos))}
        status={text(entryOf(board, "stackStatuses", slot, pos))}
        colorLabel={text(entryOf(board, "stackColors", slot, pos))}
        cardMode={entryOf(board, "stackModes", slot, pos) === "research" ? "research" : "writing"}
        chars={names(entryOf(board, "stackChars", slot, pos))}
        wordCount={typeof words === "number" && words > 0 ? words : null}
        style={style}
        chapterRole={slotChapter ? "chapter" : "container"}
        chapter={chapter}
        bandColor={chapter ? colorOf(chapter) : null}
        tintChapterTag={chapter}
        act={ownAct ?? slotAct}
        actInherited={ownAct === null && slotAct !== null}
        actZones={board.actZones ?? []}
        chapterNames={chapterNames}
        usedChapterNames={used}
        colorOf={colorOf}
        onBoard
        dragProps={dragProps}
        dropSide={dropSide}
        onTitleChange={controller ? (t) => set("stackTitles", t === "" ? null : t) : undefined}
        onSynopsisChange={controller ? (t) => set("stackSynopses", t) : undefined}
        onSetStatus={controller ? (s) => set("stackStatuses", s) : undefined}
        onColorChange={controller ? (c) => set("stackColors", c) : undefined}
        onDuplicate={controller ? () => controller.duplicateInStack(slot, pos) : undefined}
        onRemove={controller ? () => controller.removeStackedCard(slot, pos) : undefined}
        onChapterTagChange={controller ? (name) => controller.chooseStackChapter(slot, pos, name) : undefined}
        onActTagChange={controller ? (a) => set("stackActTags", a) : undefined}
        onCardModeChange={controller ? (m) => set("stackModes", m) : undefined}
        onExcludeChange={(ex) => actions.setStackExclude(slot, pos, ex)}
        onWordCountChange={controller ? (n) => set("stackWordCounts", n) : undefined}
        onOpenBeatWriter={() => actions.openStacked(slot, pos)}
        counts={arcCounts}
        rows={
          arcs || continuity || (objects && uid) ? (
            <>
              {continuity ? <continuity.Mark slot={slot} stack={pos} /> : null}
              {arcs ? <arcs.Rows card={arcCard} /> : null}
              {objects && uid ? <objects.Row uid={uid} /> : null}
            </>
          ) : undefined
        }
        onOpenPlants={arcs ? () => arcs.open("plants", arcCard, pressed.current) : undefined}
        onOpenQuestions={arcs ? () => arcs.open("questions", arcCard, pressed.current) : undefined}
      />
      <div className="qm-stacked-controls">
        {excluded ? (
          <span className="qm-excluded">
            Not in Manuscript
            <button type="button" className="qm-text-button" onClick={() => actions.setStackExclude(slot, pos, false)}>
              + Add back
            </button>
          </span>
        ) : (
          <button type="button" className="qm-text-button" onClick={() => actions.setStackExclude(slot, pos, true)}>
            − Exclude from Chapters
          </button>
        )}
      </div>
      <div className="qm-stacked-insert">
        <button
          type="button"
          className="qm-text-button"
          title="Insert beat before"
          aria-label="Add new beat"
          onClick={() => actions.insertInStack(slot, pos)}
        >
          ↖ Add new beat
        </button>
        <button
          type="button"
          className="qm-text-button"
          title="Insert beat after"
          aria-label="Add new beat"
          onClick={() => actions.insertInStack(slot, pos + 1)}
        >
          ↗ Add new beat
        </button>
      </div>
    </div>
  );
}
