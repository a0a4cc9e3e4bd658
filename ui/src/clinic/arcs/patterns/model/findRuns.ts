// Maximal runs of neighbouring items that share one key.

export interface Run<V> {
  /** Index of the run's first item. */
  from: number;
  /** Index of its last item. */
  to: number;
  value: V;
}

/** The runs of consecutive items whose key is the same non-null value, each at least `min` long. */
export function findRuns<T, V>(items: readonly T[], min: number, keyOf: (item: T) => V | null): Run<V>[] {
  const runs: Run<V>[] = [];
  let start = 0;
  let prev: V | null = null;
  // One step past the end closes the last run.
  for (let i = 0; i <= items.length; i++) {
    const key = i < items.length ? keyOf(items[i] as T) : null;
    if (i > 0 && key !== null && key === prev) continue;
    if (i > 0 && prev !== null && i - start >= min) runs.push({ from: start, to: i - 1, value: prev });
    start = i;
    prev = key;
  }
  return runs;
}
