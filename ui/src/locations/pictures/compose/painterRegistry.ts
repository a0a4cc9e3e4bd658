// The painters' registry: each kind's painter registers here with one line,
// and the composer asks it for the layers of a picture. A kind without a
// painter cannot be drawn yet and is left out of the picker.

import type { SettlementLook } from "../index";

/** Where a painter draws: the feature's centre, radius and height scale in frame pixels, and the view. */
export interface PainterFrame {
  cx: number;
  cy: number;
  R: number;
  H: number;
  /** A view radius, 0.27 × the smaller frame side. */
  Rv: number;
  /** The look's turn in radians. */
  yaw: number;
  /** The look's tilt in radians. */
  tilt: number;
  /** True for full pictures, false for picker thumbnails. */
  fine: boolean;
}

/** The built painters' frame: the solids grow with the look's height through zScale. */
export interface BuiltFrame extends Omit<PainterFrame, "H" | "Rv"> {
  zScale: number;
}

/** The space painters' frame: `id` prefixes the SVG element ids. */
export interface SpaceFrame extends Omit<PainterFrame, "H" | "Rv"> {
  id: string;
}

/** Each layer returns SVG text (empty when it has nothing to draw). */
export interface Painter {
  /** The relief. */
  draw?(f: PainterFrame): string;
  /** Cover kinds: the scattered sprites. */
  scatterArt?(f: PainterFrame): string;
  /** Built kinds: the solids. */
  builtArt?(f: BuiltFrame): string;
  extraArt?(f: PainterFrame): string;
  shoreLine?(f: PainterFrame): string;
  /** The current lines (animated lines carry "animation:flow" or "animation:flash"). */
  flowLines?(f: PainterFrame): string;
  /** The props of kinds with choices. */
  landProps?(f: PainterFrame): string;
  spaceArt?(f: SpaceFrame): string;
  /** Settlements: builds the scene the layers then draw. */
  settlementScene?(look: SettlementLook, seed: number): void;
  /** Walled water (fjord, loch): the water's half-width in units of R and the fine mesh's maximum height. */
  walled?(): { halfWidth: number; maxHeight: number };
}

const painters = new Map<string, Painter>();

export function registerPainter(kind: string, painter: Painter): void {
  painters.set(kind, painter);
}

export function painterOf(kind: string): Painter | undefined {
  return painters.get(kind);
}

/** Whether a kind can be drawn: the writer's own picture always, any other kind once it has a painter. */
export function hasPainter(kind: string): boolean {
  return kind === "image" || painters.has(kind);
}

let loader: (() => Promise<void>) | null = null;
let loading: Promise<void> | null = null;

/**
 * How the painters are brought in. They are a large chunk of their own, so the
 * application loads them on the first picture it is asked for, not at start.
 */
export function setPainterLoader(load: () => Promise<void>): void {
  loader = load;
  loading = null;
}

/** Resolves once the painters are registered: at once without a loader; a failed load is tried again next time. */
export function paintersReady(): Promise<void> {
  if (loader === null) return Promise.resolve();
  loading ??= loader().catch((err: unknown) => {
    loading = null;
    throw err;
  });
  return loading;
}

/** Forgets every painter (for tests). */
export function clearPainters(): void {
  painters.clear();
}

/** The water band's width in units of the feature radius, read by the water painters. */
export let WW = 0.06;

export function setWaterWidth(ww: number): void {
  WW = ww;
}
