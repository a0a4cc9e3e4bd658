// What one block's checks read besides its own text: the options of the
// beat, the facts of the whole scan and the state the previous block left.

import type { LineCheckId } from "./lineChecks";

export type HouseQuotes = "any" | "double" | "single";
export type HouseEllipsis = "any" | "char" | "dots";
export type HouseDash = "any" | "em" | "en";

export interface LineHouseStyle {
  readonly quotes: HouseQuotes;
  readonly ellipsis: HouseEllipsis;
  readonly dash: HouseDash;
}

/** The options of one beat's scan. */
export interface LineOptions {
  readonly checks: ReadonlySet<LineCheckId>;
  readonly ignore: ReadonlySet<string>;
  readonly allow: ReadonlySet<string>;
  readonly names: readonly string[];
  /** The spell checker's word test once it is loaded; keep one function per checker, as a new one rescans every block. */
  readonly isWord?: (word: string) => boolean;
  readonly lang: "en-GB" | "en-US";
  readonly house: LineHouseStyle;
}

export type EllipsisMajority = "char" | "dots" | "spaced" | null;

/** Facts that only the whole scan knows. */
export interface ScanFacts {
  readonly ellipsisMajority: EllipsisMajority;
  readonly pastTold: boolean;
}

/** What a block hands on to the next one. */
export interface CarryState {
  /** The previous block ended inside speech. */
  readonly openQuote: boolean;
  /** First word of the last sentence and how many in a row opened on it ("" after a reset). */
  readonly stackWord: string;
  readonly stackRun: number;
  /** The last 40 narration words, oldest first: the form an echo is remembered by, or "" when it cannot echo. */
  readonly echoWindow: readonly string[];
}

export const START_STATE: CarryState = { openQuote: false, stackWord: "", stackRun: 0, echoWindow: [] };

/** Two carries that lead the next block to the same result. */
export function sameCarry(a: CarryState, b: CarryState): boolean {
  if (a.openQuote !== b.openQuote || a.stackWord !== b.stackWord || a.stackRun !== b.stackRun) return false;
  if (a.echoWindow.length !== b.echoWindow.length) return false;
  for (let i = 0; i < a.echoWindow.length; i++) if (a.echoWindow[i] !== b.echoWindow[i]) return false;
  return true;
}

/** The parts of the options that change what a block's checks find (the rest only filter flags). */
export interface ScanSettings {
  readonly cast: ReadonlySet<string>;
  readonly castNames: readonly string[];
  readonly isWord?: (word: string) => boolean;
  readonly lang: "en-GB" | "en-US";
  readonly house: LineHouseStyle;
}

/** Everything one block's checks read. */
export interface BlockContext {
  readonly settings: ScanSettings;
  readonly facts: ScanFacts;
  readonly carry: CarryState;
}
