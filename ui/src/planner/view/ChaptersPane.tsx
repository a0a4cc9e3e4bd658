// The Chapters view on the planner page: the board drawn by chapters, with
// every drag, the pool of unallocated scenes and the act zones sent to the
// controller as chapter operations. The chapter questions (a name other
// cards use, stacked cards changing chapter) are drawn by `ChapterPrompts`,
// which the page keeps mounted in every view.

import { useCallback, useMemo, useState, useSyncExternalStore } from "react";
import type { Board, WritingStyle } from "../model/board";
import type { CardPlace } from "../model/chapterIndex";
import { BLANK_SCENE_CARD } from "../model/cardKinds";
import { effectiveBoardStyle } from "../model/effectiveBoardStyle";
import { newUuid } from "../../kit/ids";
import { noteHtmlToText } from "../../writer/model";
import {
  actZonesOf,
  addActZone,
  chapterAct,
  mergeActZone,
  newChapterName,
  nextActZone,
  orderedActZones,
  renameActZone,
  resolveChapterDrop,
  resolveExternalChapterDrop,
  setChapterAct,
  setSlotChapter,
  type ChapterBlock,
  type ChapterScope,
  type PoolSearch,
} from "../chapters";
import { ChapterConflictFlow, ChaptersView, type ChapterCardRole } from "../chapters/view";
import { pageUndoSteps } from "../history/view";
import { applyArcBandEdit } from "../arcband";
import { ChapterChangeDialog } from "./lanes/ChapterChangeDialog";
import { setSlotField } from "../model/editing/fieldOps";
import type { PlannerController, PlannerSession } from "../controller/PlannerController";
import "./ChaptersPane.css";

/** Props of `ChaptersPane`. */
export interface ChaptersPaneProps {
  controller: PlannerController;
  board: Board;
  session: PlannerSession;
  openBeatWriter(slot: number, stack?: number): void;
}

function textAt(v: unknown): string {
  return typeof v === "string" ? v : "";
}

/** The card of a chapter block: its title and the start of its prose; a double click opens it. */
function ChapterCard({
  board,
  place,
  role,
  block,
  onOpen,
}: {
  board: Board;
  place: CardPlace;
  role: ChapterCardRole;
  block: ChapterBlock;
  onOpen: () => void;
}) {
  const stacked = place.stack !== null;
  const at = (field: "stackTitles" | "stackNotes") => (board[field] as unknown[][] | undefined)?.[place.slot]?.[place.stack as number];
  const title = textAt(stacked ? at("stackTitles") : board.titles?.[place.slot]);
  const note = stacked ? at("stackNotes") : board.notes?.[place.slot];
  const excerpt = noteHtmlToText(typeof note === "string" ? note : null).slice(0, 140);
  return (
    <div
      className={`qm-chapter-scene is-${role}`}
      data-slot={place.slot}
      data-stack={place.stack ?? undefined}
      style={{ borderLeftColor: block.color }}
      onDoubleClick={onOpen}
    >
      <div className="qm-chapter-scene-title">{title.trim() === "" ? "Untitled scene" : title}</div>
      {excerpt !== "" ? <div className="qm-chapter-scene-text">{excerpt}</div> : null}
      {role === "collapsed" && block.scenes > 1 ? <span className="qm-chapter-scene-count">×{block.scenes}</span> : null}
      <button
        type="button"
        className="qm-icon-btn qm-chapter-scene-open"
        title="Open in editor"
        aria-label="Open in editor"
        onClick={onOpen}
      >
        ✎
      </button>
    </div>
  );
}

/** An empty cell (a slot with no card yet) tagged with a new chapter in an act zone. */
function addEmptyChapterCell(scope: ChapterScope, act: string, style: WritingStyle): ChapterScope {
  const placed = resolveExternalChapterDrop(
    scope,
    { kind: "library", cardKind: BLANK_SCENE_CARD, uid: "" },
    { kind: "new-chapter", act, before: null },
    style,
  );
  const slot = placed.select?.slot;
  if (slot === undefined) return placed.scope;
  const board = { ...placed.scope.board };
  board.slotIds = board.slotIds.map((v, i) => (i === slot ? null : v));
  board.slotUids = (board.slotUids ?? []).map((v, i) => (i === slot ? null : v));
  return { ...placed.scope, board };
}

/** The Chapters view of the active board, wired to the controller. */
export function ChaptersPane({ controller, board, openBeatWriter }: ChaptersPaneProps) {
  const style = effectiveBoardStyle(board);
  const [search, setSearch] = useState<PoolSearch>({});
  const ui = useSyncExternalStore(
    useCallback((l: () => void) => controller.subscribe(l), [controller]),
    () => controller.getUi(),
  );
  // The map lives with the project, not the board; its text keeps the view's memos steady while it stays the same.
  const mapText = JSON.stringify(controller.chapterActMap());
  const chapterActMap = useMemo(() => JSON.parse(mapText) as Record<string, string>, [mapText]);
  const editingSlot = ui.beatWriter && ui.beatWriter.stackIdx === null ? ui.beatWriter.slotIdx : null;

  const edit = useCallback(
    (op: (s: ChapterScope) => ChapterScope | null) => {
      const scope = controller.chapterScope();
      if (!scope) return;
      const next = op(scope);
      if (next && next !== scope) controller.editChapters(() => next);
    },
    [controller],
  );

  const renderCard = useCallback(
    (place: CardPlace, role: ChapterCardRole, block: ChapterBlock) => (
      <ChapterCard board={board} place={place} role={role} block={block} onOpen={() => openBeatWriter(place.slot, place.stack ?? -1)} />
    ),
    [board, openBeatWriter],
  );

  return (
    <div className="qm-chapters-pane" data-route-page="chapters">
      <ChaptersView
        board={board}
        chapterActMap={chapterActMap}
        style={style}
        expanded={ui.expandedChapters}
        trackOrder={Array.isArray(board.trackOrder) ? (board.trackOrder as string[]) : undefined}
        editingSlot={editingSlot}
        boardDrag={null}
        renderCard={renderCard}
        onToggleExpanded={(chapter) => controller.toggleChapterFanned(chapter)}
        onViewDrop={(drag, target) => controller.runChapterOutcome((s) => resolveChapterDrop(s, drag, target, style))}
        onExternalDrop={() => {
          // Cards from outside the view arrive only while a board drag is under way, and none is handed to this view.
        }}
        onArcBandEdit={(edit) => applyArcBandEdit(controller, edit)}
        onRemoveFromChapters={(slot) =>
          edit((s) => {
            const out = setSlotChapter(s, slot, null);
            return out.kind === "done" ? out.scope : null;
          })
        }
        onExcludeBeat={(slot, stack) => controller.setStackExclude(slot, stack, true)}
        onChapterActClick={(chapter) =>
          edit((s) =>
            actZonesOf(s.board).length > 0
              ? setChapterAct(s, chapter, nextActZone(s.board, chapterAct(s.board, chapter, s.chapterActMap)))
              : null,
          )
        }
        onRenameAct={(index, name) => edit((s) => renameActZone(s, index, name))}
        onRemoveLastAct={() =>
          edit((s) => {
            const zones = orderedActZones(actZonesOf(s.board));
            if (zones.length < 2) return null;
            return mergeActZone(s, zones[zones.length - 1], zones[zones.length - 2]);
          })
        }
        onAddAct={() =>
          edit((s) => {
            const b = addActZone(s.board);
            return b ? { ...s, board: b } : null;
          })
        }
        onAddToZone={(act, kind) =>
          edit((s) => {
            if (kind === "empty") return addEmptyChapterCell(s, act, style);
            const placed = resolveExternalChapterDrop(
              s,
              { kind: "library", cardKind: BLANK_SCENE_CARD, uid: newUuid() },
              { kind: "new-chapter", act, before: null },
              style,
            );
            return placed.scope;
          })
        }
        pool={{
          search,
          onSearch: setSearch,
          onNewScene: () => controller.addOrphanSlot("blank"),
          onTitleChange: (slot, title) => controller.setTitle(slot, title),
          onActChange: (slot, act) =>
            controller.apply((scope) => ({ ...scope, board: setSlotField(scope.board, "slotActTags", slot, act) })),
          onMakeOwnChapter: (slot) =>
            edit((s) => {
              const out = setSlotChapter(s, slot, newChapterName(s.board, style), { confirmed: true, style });
              return out.kind === "done" ? out.scope : null;
            }),
          onOpen: (slot) => openBeatWriter(slot),
        }}
      />
    </div>
  );
}

/** Props of `ChapterPrompts`. */
export interface ChapterPromptsProps {
  controller: PlannerController;
  board: Board;
}

/** The chapter question open over the page, if any: the name conflict with its ordering step, or the chapter-change question. */
export function ChapterPrompts({ controller, board }: ChapterPromptsProps) {
  const ui = useSyncExternalStore(
    useCallback((l: () => void) => controller.subscribe(l), [controller]),
    () => controller.getUi(),
  );
  const undo = useMemo(() => pageUndoSteps(), []);
  const getScope = useCallback((): ChapterScope => controller.chapterScope() ?? { board, chapterActMap: {} }, [controller, board]);
  const prompt = ui.chapterPrompt;
  if (!prompt) return null;
  if (prompt.kind === "change") {
    return (
      <ChapterChangeDialog question={prompt.question} onAnswer={(yes) => (yes ? prompt.confirm() : controller.closeChapterPrompt())} />
    );
  }
  return (
    <ChapterConflictFlow
      // A new question starts its own flow (and its own undo mark).
      key={`${prompt.request.slotIdx}:${prompt.request.stackIdx ?? "p"}:${prompt.request.name}`}
      request={prompt.request}
      getScope={getScope}
      apply={(scope) => controller.editChapters(() => scope, "none")}
      undo={undo}
      style={effectiveBoardStyle(board)}
      onClose={() => controller.closeChapterPrompt()}
    />
  );
}
