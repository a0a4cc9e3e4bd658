// The names of a board's acts under the heat strip.

const ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII"];

/** The label of each of `count` acts: the template's own when it names that many, else the plain names. */
export function actLabels(count: number, templateLabels?: readonly string[] | null): string[] {
  if (count <= 0) return [];
  if (templateLabels && templateLabels.length === count) return [...templateLabels];
  if (count === 1) return ["Story"];
  if (count === 2) return ["Beginning", "End"];
  if (count === 3) return ["Beginning", "Middle", "End"];
  return Array.from({ length: count }, (_, i) => `Act ${i < ROMAN.length ? ROMAN[i] : String(i + 1)}`);
}

/** The slots where a new act begins: inside the board, in order, each once. */
export function actStarts(markers: readonly unknown[] | null | undefined, slots: number): number[] {
  const inside = (markers ?? []).filter((m): m is number => typeof m === "number" && Number.isInteger(m) && m > 0 && m < slots);
  return [...new Set(inside)].sort((a, b) => a - b);
}
