// Ids for tests: they count up per prefix, so a test can name the ids a
// normaliser or an edit hands out.

import type { IdSource } from "./recordReading";

export function countingIds(): IdSource {
  const next = new Map<string, number>();
  return (prefix) => {
    const n = (next.get(prefix) ?? 0) + 1;
    next.set(prefix, n);
    return `${prefix}new${n}`;
  };
}
