// The key chord that selects a saved view. Command and Control are one key
// here, so the chord is Alt+Shift with a digit, read from the key's code
// (Shift changes the digit's character): 1 … 9 pick views 1 … 9, 0 the tenth.

/** The parts of a key press the chord reads. */
export interface ChordPress {
  key: string;
  code?: string;
  altKey: boolean;
  shiftKey: boolean;
  ctrlKey: boolean;
  metaKey: boolean;
}

/** The index of the view a press selects (0 for the first), or null when it is not the chord. */
export function viewChordIndex(press: ChordPress): number | null {
  if (!press.altKey || !press.shiftKey || press.ctrlKey || press.metaKey) return null;
  const m = /^Digit([0-9])$/.exec(press.code ?? "");
  if (!m) return null;
  const d = Number(m[1]);
  return d === 0 ? 9 : d - 1;
}

/** The view a press selects, or null: then the press is not the chord's and goes on as usual. */
export function viewForChord<V>(press: ChordPress, views: readonly V[]): V | null {
  const index = viewChordIndex(press);
  return index === null ? null : (views[index] ?? null);
}
