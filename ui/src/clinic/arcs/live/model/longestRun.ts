// The longest strictly increasing run of a list of numbers, by patience
// sorting: each value goes on the first pile whose top is not below it
// (a lower-bound search), remembering the top of the pile before; the run
// is read back from the last pile through those predecessors.

/** The indices of the values on one longest strictly increasing run, in order. */
export function longestIncreasingRun(values: readonly number[]): number[] {
  const tops: number[] = []; // index of the value on top of each pile
  const before: number[] = new Array<number>(values.length).fill(-1);
  for (let i = 0; i < values.length; i++) {
    const v = values[i]!;
    let lo = 0;
    let hi = tops.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (values[tops[mid]!]! < v) lo = mid + 1;
      else hi = mid;
    }
    if (lo > 0) before[i] = tops[lo - 1]!;
    tops[lo] = i;
  }
  const run: number[] = [];
  for (let i = tops.length > 0 ? tops[tops.length - 1]! : -1; i >= 0; i = before[i]!) run.push(i);
  return run.reverse();
}
