// How a relationship's line is drawn: its width from the scenes the pair
// shares, dashed while they are apart or never meet, and a selected line's
// colour along its length from its moments' colours.

export const LINE_DASH = [9, 8] as const;
export const UNCOLOURED_LINE = "#7d818c";

/** Width: (2 + min(0.28 × shared scenes on the board, 2.5)) × 4/3, one more when selected. */
export function lineWidth(sharedOnBoard: number, selected: boolean): number {
  return (2 + Math.min(0.28 * sharedOnBoard, 2.5)) * (4 / 3) + (selected ? 1 : 0);
}

/** Dashed when the pair is apart on the timeline, or when both have scenes but share none. */
export function lineDashed(p: { apart: boolean; bothHaveScenes: boolean; sharedInProject: number }): boolean {
  return p.apart || (p.bothHaveScenes && p.sharedInProject === 0);
}

/** A colour stop: a moment's colour at its share (0 to 1) of the route's length. */
export interface ColourStop {
  at: number;
  color: string;
}

const channels = (hex: string) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
const toHex = (rgb: number[]) => `#${rgb.map((c) => Math.round(c).toString(16).padStart(2, "0")).join("")}`;

/** The line's colour at a share of its length: grey before the first stop, mixed per channel between two, the last after it. */
export function lineColourAt(stops: readonly ColourStop[], at: number): string {
  const sorted = [...stops].sort((a, b) => a.at - b.at);
  if (sorted.length === 0 || at < sorted[0].at) return UNCOLOURED_LINE;
  for (let i = 0; i < sorted.length - 1; i++) {
    const a = sorted[i];
    const b = sorted[i + 1];
    if (at > b.at) continue;
    const t = b.at === a.at ? 1 : (at - a.at) / (b.at - a.at);
    const ca = channels(a.color);
    const cb = channels(b.color);
    return toHex(ca.map((c, k) => c + (cb[k] - c) * t));
  }
  return sorted[sorted.length - 1].color;
}
