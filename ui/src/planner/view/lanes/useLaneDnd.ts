// The board's drag and drop wired to the page: drops read the active board
// through the controller and land in the session as one edit after one undo
// snapshot; the stacking question waits for the writer's answer.

import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { newUuid } from "../../../kit/ids";
import { normalizeWritingStyle } from "../../../writer/model";
import { lastMarkerLook, type DragSource } from "../../dnd";
import { useBoardDnd, type BoardDnd } from "../../dnd/view";
import type { ChapterChangeQuestion } from "../../model/chapterChangeQuestion";
import { noteMoveQuestion, type NoteMoveQuestion } from "../../model/noteMoveQuestion";
import type { PlacedCard } from "../../model/readBoardIntoPage";
import { pageCardCache } from "../cards/cardCache";
import type { PlannerController } from "../../controller/PlannerController";
import { scopeOf } from "../../model/editing/pageScope";
import { readPageItem } from "../../../kit/storage";
import { useAppSettings } from "../../../settings/hooks";

/** The stacking question, or the question before a pinned note becomes a new card, while it is open. */
export interface PendingQuestion {
  question: ChapterChangeQuestion | NoteMoveQuestion;
  answer(yes: boolean): void;
}

/** The board's drag and drop as the lanes use it. */
export interface LaneDnd {
  dnd: BoardDnd;
  /** The drag source of a slot, read when the drag starts (a card, or an empty slot). */
  slotSource(slot: number): () => DragSource | null;
  /** The drag source of a stacked card, read when the drag starts. */
  stackSource(slot: number, stack: number): () => DragSource | null;
  pending: PendingQuestion | null;
}

function placed(kind: unknown, uid: unknown): PlacedCard | null {
  if (typeof kind !== "number" || typeof uid !== "string" || uid === "") return null;
  const summary = pageCardCache.get(kind);
  return summary ? { ...summary, uid } : null;
}

function scrollBoard(at: { x: number; y: number }, dx: number, dy: number): void {
  if (typeof document === "undefined") return;
  if (dy !== 0) document.querySelector(".qm-board")?.scrollBy?.(0, dy);
  if (dx !== 0 && at.x >= 0 && typeof document.elementFromPoint === "function") {
    const row = document.elementFromPoint(at.x, at.y)?.closest(".qm-lane-row");
    row?.scrollBy?.(dx, 0);
  }
}

/** Drag and drop of the board, over the page's controller. */
export function useLaneDnd(controller: PlannerController): LaneDnd {
  const [pending, setPending] = useState<PendingQuestion | null>(null);
  // The pointer during a drag: the lane row under it is the one that scrolls sideways.
  const pointer = useRef({ x: -1, y: -1 });
  useEffect(() => {
    const onOver = (e: DragEvent) => {
      pointer.current = { x: e.clientX, y: e.clientY };
    };
    document.addEventListener("dragover", onOver);
    return () => document.removeEventListener("dragover", onOver);
  }, []);

  const ask = (question: PendingQuestion["question"]) =>
    new Promise<boolean>((resolve) => {
      setPending({
        question,
        answer: (yes) => {
          setPending(null);
          resolve(yes);
        },
      });
    });

  // The pinned Card Dock floats over the board's bottom: the board scrolls down above it, and not at all over it.
  const dockPinned = useAppSettings().appearance.shelfPinned;
  const dnd = useBoardDnd({
    dockPinned,
    dockTop: () => document.querySelector(".qm-dock-pinned")?.getBoundingClientRect().top ?? null,
    // The board scrolls inside its own pane and each lane sideways in its row, not the window.
    scrollBy: (dx, dy) => scrollBoard(pointer.current, dx, dy),
    topBandBottom: () => document.querySelector(".qm-board")?.getBoundingClientRect().top ?? 0,
    getScope: () => controller.dropScope() ?? scopeOf({ id: "", name: "", slotIds: [] }),
    dropContext: () => ({ newUid: newUuid, style: normalizeWritingStyle(controller.board()?.writingStyle) ?? "book" }),
    apply: (outcome) => {
      if (outcome.cache) pageCardCache.put(outcome.cache);
      controller.applyDrop(outcome.scope, outcome.select);
    },
    applyMarker: (board, markerId, created) => {
      controller.apply((scope) => ({ ...scope, board }));
      // A marker just placed opens its label for typing.
      if (created) controller.editMarker(markerId);
    },
    confirmChapters: (question) => ask(question),
    confirmNoteMove: (noteId) => {
      const board = controller.board();
      const note = controller.dropScope()?.stickyNotes?.find((n) => n.id === noteId);
      if (!board || !note) return Promise.resolve(false);
      return ask(noteMoveQuestion(note, board, controller.otherBoards()));
    },
    placeTransit: (outcome) => controller.requestPlaceTransit(outcome),
    markerLook: () => lastMarkerLook(readPageItem),
    now: () => Date.now(),
  });

  const slotSource = useCallback(
    (slot: number) => (): DragSource | null => {
      const board = controller.board();
      if (!board || slot < 0 || slot >= board.slotIds.length) return null;
      const kind = board.slotIds[slot];
      if (kind === null || kind === undefined) return { source: "empty-slot", slotIndex: slot, tech: null };
      return { source: "slot", slotIndex: slot, tech: placed(kind, board.slotUids?.[slot]) };
    },
    [controller],
  );

  const stackSource = useCallback(
    (slot: number, stack: number) => (): DragSource | null => {
      const board = controller.board();
      const kinds = board?.slotStacks?.[slot];
      if (!board || !Array.isArray(kinds) || stack < 0 || stack >= kinds.length) return null;
      return { source: "stack", slotIndex: slot, stackIndex: stack, tech: placed(kinds[stack], board.stackUids?.[slot]?.[stack]) };
    },
    [controller],
  );

  return useMemo(() => ({ dnd, slotSource, stackSource, pending }), [dnd, slotSource, stackSource, pending]);
}
