// The Boards popover and its questions as the planner page hosts them: every
// change of the board list goes to the session (switch, add, or the whole
// list replaced), a style change of the active board or a track through the
// controller, so it is one undo step.

import { useCallback, useEffect, useState, useSyncExternalStore } from "react";
import type { PlannerController, PlannerSession } from "../../controller";
import { effectiveBoardStyle, fieldOf, noteFormCounts, styleChangeNeedsConfirm, trackByKey, type Board } from "../../model";
import type { WritingStyle } from "../../../writer/model";
import {
  activeAfterDelete,
  kickerOf,
  moveWithinGroup,
  narrationLine,
  onBoardsRequest,
  onTrackStyleRequest,
  styleOf,
  type StyleChangeRequest,
} from "../model";
import { BoardsPopover, type BoardsPopoverProps, type PopoverAnchor } from "./BoardsPopover";
import { DeleteBoardDialog, StyleChangeDialog } from "./BoardDialogs";

/** Props of `PageBoards`. */
export interface PageBoardsProps {
  session: PlannerSession;
  controller: PlannerController;
  /** The New Board chooser and the style picker, from the starters' screens. */
  views: Pick<BoardsPopoverProps, "chooserView" | "stylePicker">;
}

/** A style question waiting for its answer: the board it is about, or the track of the active board. */
type PendingStyle = { request: StyleChangeRequest } & ({ boardId: string } | { trackKey: number });

/** Under the toolbar's board name, or near the top left when it is not drawn. */
function anchorOfBoardButton(): PopoverAnchor {
  const rect = document.querySelector(".qm-tb-board")?.getBoundingClientRect();
  return rect ? { left: rect.left, top: rect.bottom + 6 } : { left: 16, top: 64 };
}

/** The POV characters set on the active board's slots and stacked cards. */
function povNames(board: Board | null): string[] {
  if (!board) return [];
  const out: string[] = [];
  const add = (v: unknown) => {
    if (typeof v === "string" && v.trim() !== "") out.push(v);
  };
  fieldOf(board, "slotPovChars").forEach(add);
  for (const list of fieldOf(board, "stackPovChars")) if (Array.isArray(list)) list.forEach(add);
  return out;
}

/** The page's Boards popover, delete question and change-of-style question. */
export function PageBoards({ session, controller, views }: PageBoardsProps) {
  const state = useSyncExternalStore(
    useCallback((l: () => void) => session.subscribe(l), [session]),
    () => session.getState(),
  );
  const [open, setOpen] = useState<{ anchor: PopoverAnchor; chooser: boolean } | null>(null);
  const [deleting, setDeleting] = useState<string | null>(null);
  const [pendingStyle, setPendingStyle] = useState<PendingStyle | null>(null);
  const replace = session.replaceBoards?.bind(session);

  // The board button toggles the list; Add ▸ Board always opens on the kind chooser.
  useEffect(
    () => onBoardsRequest((r) => setOpen((now) => (now && !r.chooser ? null : { anchor: anchorOfBoardButton(), chooser: r.chooser }))),
    [],
  );

  // A track header's style choice asks first when written beats would lay out differently.
  useEffect(
    () =>
      onTrackStyleRequest(({ track, style }) => {
        const board = controller.board();
        const found = board ? trackByKey(board, track) : null;
        if (!board || !found || found.title === null) return;
        const boardStyle = effectiveBoardStyle(board);
        const from = board.trackStyles?.[found.title] ?? boardStyle;
        const counts = noteFormCounts(board, found.title);
        if (!styleChangeNeedsConfirm(from, style ?? boardStyle, counts)) controller.setTrackStyle(track, style);
        else
          setPendingStyle({
            trackKey: track,
            request: { target: { scope: "track", track: found.title }, to: style ?? boardStyle, counts },
          });
      }),
    [controller],
  );

  // Another project leaves nothing of this one open.
  useEffect(() => {
    setOpen(null);
    setDeleting(null);
    setPendingStyle(null);
  }, [state.namespace, state.currentPath]);

  const boards = state.boards;
  const activeId = state.activeBoardId;
  const withBoards = (edit: (list: Board[]) => Board[] | null, nextActive: string | null = activeId) => {
    const next = edit([...boards]);
    if (next && replace && nextActive !== null) replace(next, nextActive);
  };

  const setStyle = (board: Board, style: WritingStyle) => {
    if (board.id === activeId) controller.apply((s) => ({ ...s, board: { ...s.board, writingStyle: style } }));
    else session.updateBoard?.(board.id, (b) => ({ ...b, writingStyle: style }));
  };
  const restyle = (id: string, style: WritingStyle) => {
    const board = id === activeId ? controller.board() : boards.find((b) => b.id === id);
    if (!board || board.writingStyle === style) return;
    const counts = noteFormCounts(board);
    if (!styleChangeNeedsConfirm(effectiveBoardStyle(board), style, counts)) {
      setStyle(board, style);
      return;
    }
    // The question is asked on the board it changes.
    if (id !== activeId) session.switchBoard(id);
    setPendingStyle({ boardId: id, request: { target: { scope: "board", kind: kickerOf(styleOf(board)) }, to: style, counts } });
  };

  const answerStyle = (choice: "change" | "add-track") => {
    const p = pendingStyle;
    setPendingStyle(null);
    if (!p) return;
    if ("trackKey" in p) {
      if (choice === "change") controller.setTrackStyle(p.trackKey, p.request.to);
      else controller.addTrack(p.request.to);
      return;
    }
    const board = p.boardId === session.getState().activeBoardId ? controller.board() : boards.find((b) => b.id === p.boardId);
    if (board) setStyle(board, p.request.to);
  };

  const deletingBoard = deleting !== null ? boards.find((b) => b.id === deleting) : undefined;
  return (
    <>
      {open && state.ready && replace ? (
        <BoardsPopover
          {...views}
          boards={boards}
          activeId={activeId}
          anchor={open.anchor}
          chooser={open.chooser}
          narration={narrationLine(povNames(controller.board()))}
          onClose={() => setOpen(null)}
          onSwitch={(id) => {
            setOpen(null);
            session.switchBoard(id);
          }}
          onRename={(id, name) => withBoards((list) => list.map((b) => (b.id === id ? { ...b, name } : b)))}
          onMove={(id, target) => withBoards((list) => moveWithinGroup(list, id, target))}
          onToggleBackstage={(id) =>
            withBoards((list) =>
              list.map((b) => {
                if (b.id !== id) return b;
                const out = { ...b };
                if (out.backstage) delete out.backstage;
                else out.backstage = true;
                return out;
              }),
            )
          }
          onSettings={(id, name, style) => {
            const clean = name.trim();
            if (clean !== "" && clean !== boards.find((b) => b.id === id)?.name) {
              withBoards((list) => list.map((b) => (b.id === id ? { ...b, name: clean } : b)));
            }
            restyle(id, style);
          }}
          onDelete={(id) => setDeleting(id)}
          onAdd={(board) => {
            setOpen(null);
            void session.addBoard?.(board);
          }}
        />
      ) : null}
      {deletingBoard ? (
        <DeleteBoardDialog
          name={deletingBoard.name}
          onCancel={() => setDeleting(null)}
          onDelete={() => {
            setDeleting(null);
            const next = activeAfterDelete(boards, deletingBoard.id, activeId);
            withBoards((list) => list.filter((b) => b.id !== deletingBoard.id), next);
          }}
        />
      ) : null}
      {pendingStyle ? (
        <StyleChangeDialog
          request={pendingStyle.request}
          onChange={() => answerStyle("change")}
          onAddTrack={() => answerStyle("add-track")}
          onCancel={() => setPendingStyle(null)}
        />
      ) : null}
    </>
  );
}
