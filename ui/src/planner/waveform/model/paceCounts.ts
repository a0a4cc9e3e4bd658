// The pace counts beside the waveform: how many scenes speed up, hold and
// slow down, the number of scenes, and the undo hint.

import type { WaveSlot } from "../../../schedule";

/** The counts of the plotted cards by their Speed word. */
export interface PaceCounts {
  up: number;
  steady: number;
  down: number;
  scenes: number;
}

/** Counts the cards among the plotted positions. */
export function paceCounts(cards: readonly WaveSlot[]): PaceCounts {
  const out: PaceCounts = { up: 0, steady: 0, down: 0, scenes: 0 };
  for (const c of cards) {
    if (!c) continue;
    out.scenes++;
    if (c.pacingDelta === "Acceleration") out.up++;
    else if (c.pacingDelta === "Static") out.steady++;
    else if (c.pacingDelta === "Deceleration") out.down++;
  }
  return out;
}

/** The hover text of each count. */
export function paceHover(kind: "up" | "steady" | "down", n: number): { title: string; body: string } {
  const one = n === 1;
  if (kind === "up") return { title: "Speeding up", body: `${one ? "1 scene moves" : `${n} scenes move`} your story faster.` };
  if (kind === "steady") {
    return {
      title: "Holding steady",
      body: `${one ? "1 scene keeps" : `${n} scenes keep`} the same pace. A few of these in a row can make the story feel slow.`,
    };
  }
  return { title: "Slowing down", body: `${one ? "1 scene slows" : `${n} scenes slow`} things down and give your reader a breather.` };
}

/** "1 scene" or the number and " scenes". */
export function sceneCountText(n: number): string {
  return n === 1 ? "1 scene" : `${n} scenes`;
}

/** The undo hint: none without steps, the number in brackets from two on. */
export function undoHint(depth: number): string | null {
  if (depth <= 0) return null;
  return depth >= 2 ? `⌘Z to undo (${depth})` : "⌘Z to undo";
}
