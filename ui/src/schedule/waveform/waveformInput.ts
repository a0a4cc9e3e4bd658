// What the planner hands the waveform: the slots to plot and, when their
// owners supply them, the optional inputs drawn over the three curves.

import type { Sense, WaveCard } from "./levels";

/** A plotted position: a card, or null for an empty slot. */
export type WaveSlot = WaveCard | null;

/** The lines that can be shown: the three measures, pressure and the five senses. */
export type SeriesId = "S" | "W" | "T" | "P" | Sense;
export type Visibility = Readonly<Record<SeriesId, boolean>>;

/** S, W, T and P on; the senses off. */
export const DEFAULT_VISIBILITY: Visibility = {
  S: true,
  W: true,
  T: true,
  P: true,
  sight: false,
  sound: false,
  smell: false,
  taste: false,
  touch: false,
};

/** One speaker's words of dialogue: those attributed for certain and those only likely. */
export interface SpeakerWords {
  certain: number;
  likely: number;
}

/** The dialogue of one measured scene. */
export interface DialogueMeasure {
  title: string;
  words: number;
  dialogue: number;
  bySpeaker: Readonly<Record<string, SpeakerWords>>;
  /** Speakers not in the cast, with their words. */
  strangers: Readonly<Record<string, number>>;
  unattributed: number;
}

/** A slot's dialogue: undefined or "na" where it does not apply, null when not measured. */
export type DialogueCell = DialogueMeasure | null | "na" | undefined;

export type ConnectionKind = "clash" | "complement" | "mirror" | "trigger";

/** One connection between characters in play in a scene. */
export interface ConnectionItem {
  kind: ConnectionKind;
  label: string;
  chars: readonly string[];
}

/** The connections of one slot. */
export interface ConnectionCell {
  title: string;
  items: readonly ConnectionItem[];
}

/** What the writing of a card measures: Speed and Demand steps (1 to 3). */
export interface MeasuredSteps {
  speed?: 1 | 2 | 3 | null;
  demand?: 1 | 2 | 3 | null;
}

/** The slots of one track and their inline offsets. */
export interface TrackGroup {
  slots: readonly WaveSlot[];
  offsets: readonly number[];
}

/** Everything the chart draws from. */
export interface WaveformInput {
  slots: readonly WaveSlot[];
  visible?: Partial<Visibility>;
  /** Extra pixels before each slot, for markers and fanned stacks drawn between slots. */
  markerXOffsets?: readonly number[];
  /** A structure's shape, 0..1 per slot. */
  guideCurve?: readonly (number | null)[] | null;
  /** The board's tracks, one of them the one plotted in full; the others are drawn faintly. */
  trackGroups?: readonly TrackGroup[] | null;
  activeTrack?: number;
  pressureData?: readonly (number | null)[] | null;
  senseData?: Partial<Readonly<Record<Sense, readonly (number | null)[]>>> | null;
  dialogueData?: readonly DialogueCell[] | null;
  connectionData?: readonly (ConnectionCell | null | undefined)[] | null;
  /** Measured steps by card uid. */
  measured?: Readonly<Record<string, MeasuredSteps>> | null;
  /** The cast, to mark speakers that are not in it. */
  cast?: readonly string[];
  reducedMotion?: boolean;
}

/** The lines that show, with the defaults filled in. */
export function visibilityOf(input: Pick<WaveformInput, "visible">): Visibility {
  return { ...DEFAULT_VISIBILITY, ...input.visible };
}
