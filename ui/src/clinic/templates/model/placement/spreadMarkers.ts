// The stages of a structure spread over a board's slots: marker e (1 … L − 1)
// at e × n ÷ L rounded (halves up), at least one after the one before and
// leaving one slot for each stage still to come.

/** The slots where stages 2 … L begin over n slots. */
export function spreadMarkers(stages: number, n: number): number[] {
  const out: number[] = [];
  let prev = 0;
  for (let e = 1; e < stages; e++) {
    const m = Math.min(Math.max(Math.floor((e * n) / stages + 0.5), prev + 1), n - (stages - e));
    out.push(m);
    prev = m;
  }
  return out;
}
