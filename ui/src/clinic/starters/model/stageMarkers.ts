// Laying the stages of a structure over a board: where each stage begins.

/** A beat's short name: the text before its first ": ", trimmed, or the whole text when that is empty. */
export function shortBeatLabel(beat: string): string {
  const cut = beat.indexOf(": ");
  const head = (cut < 0 ? beat : beat.slice(0, cut)).trim();
  return head === "" ? beat.trim() : head;
}

/**
 * The slots at which stages 2 … L begin when L stages are spread over n
 * slots: stage e + 1 at e × n ÷ L rounded (halves up), at least one slot after
 * the stage before it and leaving one slot for each stage still to come.
 * Empty when there are fewer than two stages or fewer slots than stages.
 */
export function spreadStageMarkers(stages: number, n: number): number[] {
  if (stages < 2 || n < stages) return [];
  const out: number[] = [];
  let previous = 0;
  for (let e = 1; e < stages; e++) {
    const at = Math.min(Math.max(Math.round((e * n) / stages), previous + 1), n - (stages - e));
    out.push(at);
    previous = at;
  }
  return out;
}
