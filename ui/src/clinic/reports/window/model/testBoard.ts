// A small board builder for the reports' tests: scenes by title with the
// fields a case sets, everything else empty.

import { newBoard, type Board } from "../../../../planner/model";
import { NO_ARCS, reportData, type ArcListsIn, type ReportData } from "./reportData";

export interface TestScene {
  title?: string | null;
  kind?: number | null;
  status?: string;
  chars?: string[];
  pov?: string;
  loc?: string;
  date?: string;
  words?: number;
  curve?: number;
  purpose?: { goal?: string; conflict?: string; outcome?: string };
  chapterTitle?: string;
}

const words = (n: number): string => (n > 0 ? `<p>${Array.from({ length: n }, () => "word").join(" ")}</p>` : "");

/** A board of the given scenes; `actMarkers` as the board keeps them. */
export function testBoard(scenes: readonly TestScene[], extra: Partial<Board> = {}): Board {
  let k = 0;
  const b = newBoard("Book", scenes.length, () => `b${++k}`);
  const col = <T>(f: (s: TestScene) => T) => scenes.map(f);
  return {
    ...b,
    slotIds: col((s) => (s.kind === undefined ? 1 : s.kind)),
    titles: col((s) => (s.title === undefined ? null : s.title)),
    statuses: col((s) => s.status ?? null),
    sceneChars: col((s) => s.chars ?? null),
    slotPovChars: col((s) => s.pov ?? null),
    slotLocations: col((s) => s.loc ?? null),
    slotDates: col((s) => s.date ?? null),
    notes: col((s) => words(s.words ?? 0)),
    guideCurve: scenes.some((s) => s.curve !== undefined) ? col((s) => s.curve ?? null) : null,
    scenePurposes: col((s) => (s.purpose ? { goal: null, conflict: null, outcome: null, ...s.purpose } : null)),
    chapterTitles: col((s) => s.chapterTitle ?? null),
    actMarkers: [],
    ...extra,
  } as Board;
}

/** The reports' data of a test board. */
export function testData(scenes: readonly TestScene[], extra: Partial<Board> = {}, arcs: Partial<ArcListsIn> = {}): ReportData {
  return reportData({ board: testBoard(scenes, extra), arcs: { ...NO_ARCS, ...arcs }, characters: [] });
}
