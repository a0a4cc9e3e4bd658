// The planner page's one sprint timer: made with the page and stopped when
// the page goes, fed the counted board's word total, shown and hidden under
// the toolbar's Sprint Timer tool and by the menu's requests.

import { useCallback, useEffect, useMemo, useRef, useSyncExternalStore } from "react";
import type { Board } from "../../../planner/model";
import { wordCountSheet } from "../../../planner/wordcount/model";
import { isPanelOpen } from "../../../planner/toolbar";
import type { PanelHostState } from "../../../planner/toolbar/view";
import { recordSprint } from "../../store";
import { SprintTimer, type SprintClock, type SprintState } from "../model";
import { onSprintRequest } from "../sprintRequests";
import { playChime } from "./chimes";

/** How long the board must rest before its words are counted again while a sprint runs. */
const READ_AFTER_MS = 250;

const WINDOW_CLOCK: SprintClock = {
  now: () => Date.now(),
  every(ms, fn) {
    const id = setInterval(fn, ms);
    return () => clearInterval(id);
  },
};

export interface PageSprint {
  timer: SprintTimer;
  /** A sprint, its check-in or its break is under way. */
  running: boolean;
  open: boolean;
  /** Starts a sprint with the board's words as they stand now. */
  start(): void;
  toggle(): void;
  close(): void;
}

/** The timer's whole state, for the screens that show it. */
export function useSprintState(timer: SprintTimer): SprintState {
  return useSyncExternalStore(
    useCallback((l: () => void) => timer.subscribe(l), [timer]),
    () => timer.get(),
  );
}

/** The page's sprint timer; `namespace` and the board's id name the board whose words are counted. */
export function usePageSprint(board: Board | null, namespace: string, panels: PanelHostState): PageSprint {
  const timer = useMemo(() => new SprintTimer(WINDOW_CLOCK, { chime: playChime, report: recordSprint, random: Math.random }), []);
  // Only whether a sprint runs: the page is not drawn again on every tick.
  const running = useSyncExternalStore(
    useCallback((l: () => void) => timer.subscribe(l), [timer]),
    () => timer.running(),
  );
  useEffect(() => () => timer.dispose(), [timer]);

  const boardRef = useRef(board);
  boardRef.current = board;
  const read = useCallback(() => {
    const b = boardRef.current;
    if (b) timer.observeBoard(`${namespace}\u0000${b.id}`, wordCountSheet(b).written);
  }, [timer, namespace]);

  useEffect(() => {
    if (!running) return;
    const id = setTimeout(read, READ_AFTER_MS);
    return () => clearTimeout(id);
  }, [board, running, read]);

  const { toggle: togglePanel, openPanel, close: closePanel } = panels;
  useEffect(
    () =>
      onSprintRequest((r) => {
        if (r.kind === "toggle") return togglePanel("sprint");
        timer.prepare(r.minutes, r.goal);
        openPanel("sprint");
      }),
    [timer, togglePanel, openPanel],
  );

  return {
    timer,
    running,
    open: isPanelOpen("sprint", panels.open),
    start: () => {
      read();
      timer.start();
    },
    toggle: () => togglePanel("sprint"),
    close: () => closePanel("sprint"),
  };
}
