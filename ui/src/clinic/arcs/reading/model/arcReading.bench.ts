// 200 arcs over a 300-slot board (280 story slots, 20 in Orphan Scenes, a
// stack card on every fifth slot): the Arcs panel's rows and the figures of
// the four reading views, everything the panel computes before drawing.

import { bench, describe } from "vitest";
import type { UidPlace } from "../../../../planner/model";
import { arcRows, type ArcRowContext } from "./arcRows";
import { debtReading } from "./debtReading";
import { heatmapSquares } from "./heatmapReading";
import { loadReading } from "./loadReading";
import { storyColumns, type ArcScene } from "./storyColumns";
import { timeframesReading } from "./timeframesReading";
import { arcViewRows } from "./viewRows";

const SLOTS = 300;
const STORY = 280;
const BOARD = "bench";

const scenes: ArcScene[] = Array.from({ length: SLOTS }, (_, slot) => ({
  slot,
  orphan: slot >= STORY,
  sceneLabel: String(slot + 1).padStart(2, "0"),
  chapterLabel: slot < STORY ? `Ch ${Math.floor(slot / 10) + 1}` : null,
  title: slot % 7 === 0 ? null : `Scene title ${slot}`,
  empty: slot % 37 === 0,
}));
const uidPlaces = new Map<string, UidPlace>();
for (let slot = 0; slot < SLOTS; slot++) {
  uidPlaces.set(`c${slot}`, { slot, stack: null });
  if (slot % 5 === 0) uidPlaces.set(`c${slot}.0`, { slot, stack: 0 });
}

// Each arc: a start, five steps (one waiting in Orphan Scenes on every fourth
// arc), an end on two arcs of three, and notes on its steps.
function arc(i: number) {
  const start = (i * 13) % 200;
  const mids = [1, 2, 3, 4, 5].map((k) => Math.min(STORY - 1, start + k * 11));
  if (i % 4 === 0) mids[4] = STORY + (i % 20);
  const end = i % 3 === 2 ? null : Math.min(STORY - 1, start + 70);
  const uids = mids.map((m) => (m % 5 === 0 ? `c${m}.0` : `c${m}`));
  const arcNotes: Record<string, unknown> = {};
  uids.forEach((u, k) => (arcNotes[u] = { note: `beat ${k}`, color: k % 2 ? "#dc2626" : null, word: k === 2 ? "climax" : undefined }));
  arcNotes[`pos:${BOARD}:${start}`] = { note: "start", color: "#22c55e" };
  return {
    id: i % 2 ? `pp-${1700000000000 + i}-abc` : `0000-${i}`,
    name: `Arc ${i}`,
    type: "object",
    status: i % 11 === 0 ? "dropped" : end === null ? "open" : "paid-off",
    plantedAt: start,
    stackIdx: null,
    cardUid: `c${start}`,
    appearances: mids,
    appearanceStacks: uids.map((u) => (u.includes(".") ? 0 : null)),
    stageCardUids: uids,
    payoffAt: end,
    endCardUid: end === null ? null : `c${end}`,
    charNames: ["Ana"],
    arcNotes,
    away: null,
  };
}

const plants = Array.from({ length: 200 }, (_, i) => arc(i));
const columns = storyColumns(scenes);
const ctx: ArcRowContext = { boardId: BOARD, uidPlaces, columns };
const lists = { storyQuestions: [], plantPayoffs: plants, knowledgeItems: [] };
const rows = arcRows(lists, ctx);
const viewRows = arcViewRows(rows, ctx);
const levelOf = (n: { word?: string }) => (n.word === "climax" ? 1 : null);
const n = columns.list.length;

describe("200 arcs over 300 slots (target under 20 ms each)", () => {
  bench("rows", () => {
    arcRows(lists, ctx);
  });
  bench("view rows", () => {
    arcViewRows(rows, ctx);
  });
  bench("Timeframes", () => {
    timeframesReading(rows, n, levelOf, 20);
  });
  bench("Heatmap", () => {
    heatmapSquares(viewRows, n);
  });
  bench("Debt", () => {
    debtReading(viewRows, columns.list);
  });
  bench("Load", () => {
    loadReading(viewRows, columns.list, [70, 140, 210]);
  });
  bench("everything from the lists", () => {
    const cols = storyColumns(scenes);
    const r = arcRows(lists, { ...ctx, columns: cols });
    const v = arcViewRows(r, { ...ctx, columns: cols });
    timeframesReading(r, n, levelOf, 20);
    heatmapSquares(v, n);
    debtReading(v, cols.list);
    loadReading(v, cols.list, [70, 140, 210]);
  });
});
