// The timeline read from one board: the names at a card are its characters
// (or, in the location version, its location), its Speed, Demand and
// Tension its own values.

import { boardLabels } from "../../../../planner/chapters";
import { arcBandShape, arcStages } from "../../../../planner/arcband/model";
import { chapterIndexOf, chapterNames, chapterSequence, slotCount, type Board, type CardKind } from "../../../../planner/model";
import { demandStep, speedStep, tensionStep } from "../../../../library/sdt";
import { orphanSlots } from "./storyStepCards";
import { buildStoryTimeline, type StepPlace, type StoryTimeline, type TimelineSource } from "./storyTimeline";

const NO_NAMES: readonly string[] = [];

const at = (list: unknown, i: number): unknown => (Array.isArray(list) ? list[i] : undefined);
const inStack = (list: unknown, p: StepPlace): unknown => at(at(list, p.slot), p.stack ?? -1);
const text = (v: unknown): string => (typeof v === "string" ? v : "");
const names = (v: unknown): readonly string[] =>
  Array.isArray(v) ? v.filter((x): x is string => typeof x === "string" && x !== "") : NO_NAMES;

/** Reads a per-slot field at a slot card, or its stacked form at a stacked card. */
function fieldAt(board: Board, slotField: string, stackField: string, p: StepPlace): unknown {
  return p.stack === null ? at(board[slotField], p.slot) : inStack(board[stackField], p);
}

/** The act of each slot from the act markers: the act label, else "Act {n}"; empty on a board without markers. */
export function actsBySlot(board: Board): (slot: number) => string {
  const raw = Array.isArray(board.actMarkers) ? board.actMarkers : null;
  if (raw === null) return () => "";
  const markers = raw.filter((m): m is number => typeof m === "number" && Number.isFinite(m)).sort((a, b) => a - b);
  const labels = Array.isArray(board.actLabels) ? board.actLabels : [];
  return (slot) => {
    let k = 0;
    while (k < markers.length && markers[k] <= slot) k++;
    const label = labels[k];
    return typeof label === "string" && label.trim() !== "" ? label : `Act ${k + 1}`;
  };
}

/** The named stage of each slot from the board's structure labels; empty where a stage has no label. */
export function stagesBySlot(board: Board): (slot: number) => string {
  const shape = arcBandShape(board);
  if (!shape.labels.some((l) => l.trim() !== "")) return () => "";
  const stages = arcStages(shape, slotCount(board));
  return (slot) => stages.find((s) => slot >= s.start && slot < s.end)?.label.trim() ?? "";
}

/** Whom a timeline follows: the cards' characters or their locations. */
export type TimelineNames = "characters" | "locations";

const place = (v: unknown): readonly string[] => (typeof v === "string" && v !== "" ? [v] : NO_NAMES);

/** What the timeline reads of `board`, with characters (or locations) as the names. */
export function boardTimelineSource(board: Board, following: TimelineNames = "characters"): TimelineSource {
  const index = chapterIndexOf(board);
  const label = boardLabels(board);
  const orphans = orphanSlots(board.chapterTitles);
  const act = actsBySlot(board);
  const stage = stagesBySlot(board);
  const swt = (p: StepPlace) => (p.stack === null ? at(board.slotSwt, p.slot) : null) as { s?: unknown; w?: unknown; t?: unknown } | null;
  return {
    chapters: chapterNames(board),
    chapterSequence: (c) => chapterSequence(index, c),
    kindAt: (p) => {
      const k = p.stack === null ? board.slotIds[p.slot] : inStack(board.slotStacks, p);
      return typeof k === "number" ? (k as CardKind) : null;
    },
    isResearch: (p) => fieldAt(board, "slotModes", "stackModes", p) === "research",
    boardOrder: () => {
      const out: { place: StepPlace; label: string }[] = [];
      for (let s = 0; s < slotCount(board); s++) {
        if (orphans.has(s)) continue;
        out.push({ place: { slot: s, stack: null }, label: `Scene ${label(s, null)}` });
        const stack = at(board.slotStacks, s);
        if (Array.isArray(stack))
          for (let j = 0; j < stack.length; j++) out.push({ place: { slot: s, stack: j }, label: `Scene ${label(s, j)}` });
      }
      return out;
    },
    namesAt:
      following === "characters"
        ? (p) => names(fieldAt(board, "sceneChars", "stackChars", p))
        : (p) => place(fieldAt(board, "slotLocations", "stackLocations", p)),
    titleAt: (p) => text(fieldAt(board, "titles", "stackTitles", p)).trim(),
    synopsisAt: (p) => text(fieldAt(board, "slotSynopses", "stackSynopses", p)),
    writingAt: (p) => text(fieldAt(board, "notes", "stackNotes", p)),
    actAt: act,
    stageAt: stage,
    tensionAt: (p) => tensionStep(swt(p)?.t),
    speedAt: (p) => speedStep(swt(p)?.s),
    demandAt: (p) => demandStep(swt(p)?.w),
  };
}

/** The character (or location) timeline of a board. */
export function boardStoryTimeline(board: Board, following: TimelineNames = "characters"): StoryTimeline {
  return buildStoryTimeline(boardTimelineSource(board, following));
}
