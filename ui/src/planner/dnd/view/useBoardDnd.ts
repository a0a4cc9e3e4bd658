// The board's HTML5 drag and drop: props that cards, empty slots, stacked
// cards, gaps and markers spread onto their elements, the window guard that
// keeps stray files from being opened, and the auto-scroll loop.

import { useEffect, useMemo, useRef, useState, useSyncExternalStore, type DragEvent } from "react";
import { BoardDragController, type DragHost, type DragState } from "../model/dragController";
import { autoScrollStep, inMiddle } from "../model/autoScroll";
import { dragEffectOf, type DragSource, type DropTarget } from "../model/dragTypes";
import type { MarkerDrag } from "../model/storyMarkers";

/** The drag data type that marks a card arriving from another board. */
export const TRANSIT_DRAG_TYPE = "transit";

/** What the board page gives the hook. */
export interface BoardDndOptions extends Omit<DragHost, "setTimer" | "clearTimer"> {
  /** Scrolls the board while a drag is near an edge (default: the window). */
  scrollBy?: (dx: number, dy: number) => void;
  /** The bottom of the lowest fixed band in the upper half of the window (toolbar, tracks header). */
  topBandBottom?: () => number;
  /** The top of the Card Dock, or null when it is hidden. */
  dockTop?: () => number | null;
  dockPinned?: boolean;
}

/** Which side of a stacked card a drop goes to. */
export interface StackDropSide {
  slot: number;
  stack: number;
  side: "before" | "after";
}

/** Props a drag source spreads onto its element. */
export interface DragSourceProps {
  draggable: true;
  onDragStart: (e: DragEvent<HTMLElement>) => void;
  onDragEnd: (e: DragEvent<HTMLElement>) => void;
}

/** Props a drop target spreads onto its element. */
export interface DropTargetProps {
  /** Entering takes the drag as well: the engine decides whether a drop may land from the latest enter or over, whichever came last. */
  onDragEnter: (e: DragEvent<HTMLElement>) => void;
  onDragOver: (e: DragEvent<HTMLElement>) => void;
  onDragLeave: (e: DragEvent<HTMLElement>) => void;
  onDrop: (e: DragEvent<HTMLElement>) => void;
}

/** What the hook gives the board. */
export interface BoardDnd {
  readonly state: DragState;
  readonly controller: BoardDragController;
  /** The side of the stacked card under the pointer, for its 3 px drop line. */
  readonly stackSide: StackDropSide | null;
  /** True while any card or marker is being dragged. */
  readonly dragging: boolean;
  sourceProps(source: DragSource | (() => DragSource | null)): DragSourceProps;
  markerProps(drag: MarkerDrag): DragSourceProps;
  slotTargetProps(slot: number, stackPos?: number | null): DropTargetProps;
  stackCardTargetProps(slot: number, stack: number): DropTargetProps;
  gapTargetProps(gap: number, force?: boolean): DropTargetProps;
}

function leftTheElement(e: DragEvent<HTMLElement>): boolean {
  const next = e.relatedTarget as Node | null;
  return !next || !e.currentTarget.contains(next);
}

/** Drag and drop of the board page, over one controller that lives as long as the page. */
export function useBoardDnd(options: BoardDndOptions): BoardDnd {
  const ref = useRef(options);
  ref.current = options;
  const controller = useMemo(
    () =>
      new BoardDragController({
        getScope: () => ref.current.getScope(),
        dropContext: () => ref.current.dropContext(),
        apply: (o) => ref.current.apply(o),
        applyMarker: (b, id, created) => ref.current.applyMarker(b, id, created),
        placeTransit: (o) => ref.current.placeTransit?.(o),
        confirmChapters: (q) => ref.current.confirmChapters?.(q) ?? Promise.resolve(false),
        confirmNoteMove: (id) => ref.current.confirmNoteMove?.(id) ?? Promise.resolve(false),
        markerLook: () => ref.current.markerLook(),
        now: () => ref.current.now(),
        onDragEnd: () => ref.current.onDragEnd?.(),
      }),
    [],
  );
  useEffect(() => () => controller.dispose(), [controller]);
  const state = useSyncExternalStore(
    (fn) => controller.subscribe(fn),
    () => controller.state,
    () => controller.state,
  );
  const [stackSide, setStackSide] = useState<StackDropSide | null>(null);
  const dragging = state.source !== null || state.marker !== null;

  // Files or text dropped anywhere else on the window do nothing.
  useEffect(() => {
    const guard = (e: Event) => e.preventDefault();
    window.addEventListener("dragover", guard);
    window.addEventListener("drop", guard);
    return () => {
      window.removeEventListener("dragover", guard);
      window.removeEventListener("drop", guard);
    };
  }, []);

  // Auto-scroll: the pointer is read from every drag-over; each frame scrolls by the step for it.
  useEffect(() => {
    if (!dragging) {
      setStackSide(null);
      return;
    }
    let x = -1;
    let y = -1;
    let seenMiddle = false;
    let frame = 0;
    const onOver = (e: globalThis.DragEvent) => {
      x = e.clientX;
      y = e.clientY;
      if (inMiddle(y, window.innerHeight)) seenMiddle = true;
    };
    const tick = () => {
      if (x >= 0 && y >= 0) {
        const o = ref.current;
        const { dx, dy } = autoScrollStep({
          x,
          y,
          width: window.innerWidth,
          height: window.innerHeight,
          topBandBottom: o.topBandBottom?.() ?? 0,
          dockTop: o.dockTop?.() ?? null,
          dockPinned: o.dockPinned === true,
          seenMiddle,
        });
        if (dx !== 0 || dy !== 0) (o.scrollBy ?? ((a, b) => window.scrollBy(a, b)))(dx, dy);
      }
      frame = requestAnimationFrame(tick);
    };
    document.addEventListener("dragover", onOver);
    frame = requestAnimationFrame(tick);
    return () => {
      document.removeEventListener("dragover", onOver);
      cancelAnimationFrame(frame);
    };
  }, [dragging]);

  return useMemo<BoardDnd>(() => {
    const allow = (e: DragEvent<HTMLElement>) => {
      e.preventDefault();
      const src = controller.state.source;
      if (e.dataTransfer) e.dataTransfer.dropEffect = src ? dragEffectOf(src.source) : "move";
    };
    const dropOn = (e: DragEvent<HTMLElement>, target: DropTarget) => {
      e.preventDefault();
      // The slot swallows the drop: nothing under it sees it.
      e.stopPropagation();
      setStackSide(null);
      void controller.drop(target);
    };
    return {
      state,
      controller,
      stackSide,
      dragging,
      sourceProps(source) {
        return {
          draggable: true,
          onDragStart(e) {
            const s = typeof source === "function" ? source() : source;
            if (!s) {
              e.preventDefault();
              return;
            }
            e.stopPropagation();
            if (e.dataTransfer) {
              e.dataTransfer.effectAllowed = dragEffectOf(s.source);
              e.dataTransfer.setData("text/plain", s.source);
              if (s.source === "transit") e.dataTransfer.setData(TRANSIT_DRAG_TYPE, TRANSIT_DRAG_TYPE);
            }
            controller.begin(s);
          },
          onDragEnd() {
            controller.end();
          },
        };
      },
      markerProps(drag) {
        return {
          draggable: true,
          onDragStart(e) {
            e.stopPropagation();
            if (e.dataTransfer) {
              e.dataTransfer.effectAllowed = "move";
              e.dataTransfer.setData("text/plain", "marker");
            }
            controller.beginMarker(drag);
          },
          onDragEnd() {
            controller.end();
          },
        };
      },
      slotTargetProps(slot, stackPos) {
        return {
          onDragEnter(e) {
            allow(e);
          },
          onDragOver(e) {
            allow(e);
            controller.hoverSlot(slot);
          },
          onDragLeave(e) {
            if (leftTheElement(e) && controller.state.overSlot === slot) controller.hoverSlot(null);
          },
          onDrop(e) {
            dropOn(e, { kind: "slot", slot, stackPos: stackPos ?? null });
          },
        };
      },
      stackCardTargetProps(slot, stack) {
        const sideOf = (e: DragEvent<HTMLElement>): "before" | "after" => {
          const r = e.currentTarget.getBoundingClientRect();
          return e.clientX < r.left + r.width / 2 ? "before" : "after";
        };
        return {
          onDragEnter(e) {
            allow(e);
            e.stopPropagation();
          },
          onDragOver(e) {
            allow(e);
            e.stopPropagation();
            controller.hoverSlot(slot);
            const side = sideOf(e);
            setStackSide((cur) => (cur && cur.slot === slot && cur.stack === stack && cur.side === side ? cur : { slot, stack, side }));
          },
          onDragLeave(e) {
            if (leftTheElement(e)) setStackSide((cur) => (cur && cur.slot === slot && cur.stack === stack ? null : cur));
          },
          onDrop(e) {
            dropOn(e, { kind: "slot", slot, stackPos: sideOf(e) === "before" ? stack : stack + 1 });
          },
        };
      },
      gapTargetProps(gap, force) {
        return {
          onDragEnter(e) {
            allow(e);
          },
          onDragOver(e) {
            allow(e);
            controller.hoverGap(gap);
          },
          onDragLeave(e) {
            if (leftTheElement(e) && controller.state.overGap === gap) controller.hoverGap(null);
          },
          onDrop(e) {
            dropOn(e, { kind: "gap", gap, force });
          },
        };
      },
    };
  }, [controller, state, stackSide, dragging]);
}
