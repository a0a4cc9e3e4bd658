// A whole beat scanned at once, for callers that keep no engine (a report, a
// one-off count).

import type { LineBlock } from "./blockText";
import { LineEditEngine } from "./lineEditEngine";
import type { LineHit } from "./lineHit";
import type { LineScheduler } from "./lineScheduler";
import type { LineOptions } from "./scanContext";

// A pass that starts from nothing scans every block with the facts already
// summed, so it never leaves work for a timer or idle time.
const NEVER: LineScheduler = { now: () => 0, timer: () => () => {}, idle: () => () => {} };

/** Every flag of the blocks under the options, in block order. */
export function scanLineEdit(blocks: readonly LineBlock[], options: LineOptions): LineHit[] {
  const engine = new LineEditEngine({ source: () => blocks, scheduler: NEVER, options });
  engine.scanNow();
  return engine.hits();
}
