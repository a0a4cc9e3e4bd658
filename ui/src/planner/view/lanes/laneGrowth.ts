// How far the lanes above a row will move it when the cards change their
// look. A board's rows render from the top down, so within one render each
// row drawn at a new look adds how much taller it grows, and the rows after
// it read the sum; the sum starts afresh once that render is over.

let growth = 0;
let clearing = false;

/** How much the rows rendered before this one in the same render grow. */
export function growthAbove(): number {
  return growth;
}

/** Adds a row's growth (negative when it shrinks) for the rows after it. */
export function addGrowth(px: number): void {
  growth += px;
  if (clearing) return;
  clearing = true;
  queueMicrotask(() => {
    growth = 0;
    clearing = false;
  });
}
