// The extra layer of land, water, cover and built kinds, dispatched in a
// fixed order; families that draw one register it by its slot.

import { LK, landKit } from "..";
import { FIXED_SPAN } from "./kindTexts";
import type { LandPainter, PainterFrame } from "./painterTypes";
import { archArt } from "./relief/archSpan";
import { caveArt } from "./relief/caveMouths";

type Extra = (kind: string, frame: PainterFrame) => string;

/** The slots in dispatch order, each with the kinds it takes. */
export const EXTRA_SLOTS: readonly (readonly [slot: string, takes: (kind: string) => boolean])[] = [
  ["landSolids", (k) => FIXED_SPAN.has(k)],
  ["iceLines", (k) => k === "glacierice"],
  ["swellLines", (k) => k === "sea" || k === "ocean"],
  ["armyArt", (k) => k === "army"],
  ["stormArt", (k) => (k === "darkfortress" || k === "dragoncastle") && LK.sky === "Storm"],
  ["dragonArt", (k) => k === "dragon"],
  ["wildArt", (k) => ["wolves", "bear", "crocodiles", "sharks", "locusts"].includes(k)],
  ["dangerArt", (k) => ["seaserpent", "horde", "bandits", "raiders", "minefield"].includes(k)],
  ["builtLines", (k) => k === "mountainpass" || k === "mine" || k === "battlefield"],
  [
    "seaArt",
    (k) =>
      ["loch", "island", "archipelago", "strait", "fjord", "reef", "tidalflat", "oasis", "geysers", "packice", "maelstrom"].includes(k),
  ],
  ["lavaArt", (k) => k === "lavaflow"],
  ["groundLines", (k) => k === "ashplain"],
  ["polarArt", (k) => k === "polardesert"],
  ["flankArt", (k) => k === "volcano" && LK.lava === "Flowing down a flank"],
];

const painters = new Map<string, Extra>([["landSolids", (kind, frame) => (kind === "arch" ? archArt(frame) : caveArt(kind, frame))]]);
let plugins: Readonly<Record<string, LandPainter>> = {};

/** Registers the painter of one extra slot. */
export function registerExtra(slot: string, paint: Extra): void {
  painters.set(slot, paint);
}

/** The plug-in painters whose `art` is their kind's extra layer. */
export function installArtPlugins(list: Readonly<Record<string, LandPainter>>): void {
  plugins = list;
}

/** The extra layer of a kind: the first slot that takes it, else the kind's plug-in art, else nothing. */
export function extraArt(kind: string, frame: PainterFrame): string {
  for (const [slot, takes] of EXTRA_SLOTS) {
    if (!takes(kind)) continue;
    const paint = painters.get(slot);
    return paint ? paint(kind, frame) : "";
  }
  const plugin = Object.prototype.hasOwnProperty.call(plugins, kind) ? plugins[kind] : undefined;
  return plugin?.art ? plugin.art(frame, landKit()) : "";
}
