// The strip's chart input from the board as the page draws it: the cards'
// measures per plotted point, the tracks to overlay, and the inputs other
// parts of the application supply, taken per point from the point's slot.

import type { ConnectionCell, DialogueCell, MeasuredSteps, Sense, WaveCard, WaveformInput, WaveSlot } from "../../../schedule";
import type { Board } from "../../model/board";
import type { CardData } from "../../model/cardData";
import { perPoint, stripLayout, type PlotLine, type StripLayout } from "./stripLayout";
import type { StripState } from "./stripState";

/** The measures of a stacked card's kind, as the library describes it. */
export type StackedMeasures = (kind: number) => { pacingDelta?: unknown; cognitiveLoad?: unknown; powerSuspense?: unknown } | undefined;

/** Inputs other parts of the application supply per slot of the board; each button shows only when its input is given. */
export interface StripExtras {
  senses?: Partial<Readonly<Record<Sense, readonly (number | null)[]>>>;
  dialogue?: readonly DialogueCell[];
  connections?: readonly (ConnectionCell | null)[];
  /** Measured steps by card uid. */
  measured?: Readonly<Record<string, MeasuredSteps>>;
}

/** A placed card's measures as the chart reads them, or null for an empty slot. */
export function waveCardOf(card: CardData | undefined): WaveSlot {
  if (!card || card.kind === null) return null;
  return { uid: card.uid, pacingDelta: card.speed, cognitiveLoad: card.demand, powerSuspense: card.tension };
}

function stackedCard(board: Board, measures: StackedMeasures, slot: number, pos: number): WaveSlot {
  const kind = board.slotStacks?.[slot]?.[pos];
  if (typeof kind !== "number") return null;
  const m = measures(kind);
  const uid = board.stackUids?.[slot]?.[pos];
  return {
    uid: typeof uid === "string" ? uid : null,
    pacingDelta: m?.pacingDelta,
    cognitiveLoad: m?.cognitiveLoad,
    powerSuspense: m?.powerSuspense,
  };
}

/** The layout of the board for the strip. */
export function boardStripLayout(
  board: Board,
  cards: readonly CardData[],
  measures: StackedMeasures,
  fanned: readonly number[],
  focus: number | null,
  activeTrack: number | null,
): StripLayout {
  const source = {
    board,
    slotCard: (slot: number) => waveCardOf(cards[slot]),
    stackCard: (slot: number, pos: number) => stackedCard(board, measures, slot, pos),
    fanned: new Set(fanned),
  };
  return stripLayout(source, focus, activeTrack);
}

const cardsOf = (line: PlotLine): WaveCard[] => line.points.map((p) => p.card) as WaveCard[];

/** The chart input of a laid-out board in the strip's state. */
export function stripChartInput(board: Board, layout: StripLayout, state: StripState, extras: StripExtras = {}): WaveformInput {
  const { line } = layout;
  const guide = Array.isArray(board.guideCurve) ? board.guideCurve : null;
  const senseData: Partial<Record<Sense, (number | null)[]>> = {};
  for (const [sense, values] of Object.entries(extras.senses ?? {}) as [Sense, readonly (number | null)[]][]) {
    senseData[sense] = perPoint(line, (s) => values[s] ?? null).map((v) => v ?? null);
  }
  return {
    slots: cardsOf(line),
    visible: state.visible,
    markerXOffsets: line.offsets,
    guideCurve: guide ? perPoint(line, (s) => guide[s] ?? null, true).map((v) => v ?? null) : null,
    trackGroups: layout.groups?.map((g) => ({ slots: cardsOf(g), offsets: g.offsets })) ?? null,
    activeTrack: layout.active,
    senseData: extras.senses ? senseData : null,
    dialogueData: state.dialogue && extras.dialogue ? perPoint(line, (s) => extras.dialogue?.[s], true) : null,
    connectionData: state.connections && extras.connections ? perPoint(line, (s) => extras.connections?.[s] ?? null, true) : null,
    measured: state.mode === "measured" ? (extras.measured ?? null) : null,
  };
}
