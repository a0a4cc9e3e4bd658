// The parts of the board between its act markers, as the picture names them
// under the curves.

const ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII"];

/** One part of the board: from slot `from` to slot `to` (the boundaries), and its name. */
export interface ActPart {
  from: number;
  to: number;
  name: string;
}

/** The names of `count` parts when the board's act labels do not fit. */
export function defaultActNames(count: number): string[] {
  if (count === 1) return ["Story"];
  if (count === 2) return ["Beginning", "End"];
  if (count === 3) return ["Beginning", "Middle", "End"];
  return Array.from({ length: count }, (_, i) => (i < ROMAN.length ? `Act ${ROMAN[i]}` : `Act ${i + 1}`));
}

/**
 * The parts between the boundaries 0, the act markers (in slot order) and
 * `slots`; named by the act labels when there are exactly as many, else by
 * `defaultActNames`. A label that is missing or empty reads "Part <n>".
 */
export function actParts(actMarkers: readonly unknown[], slots: number, actLabels: readonly unknown[] | null | undefined): ActPart[] {
  const markers = actMarkers.filter((m): m is number => typeof m === "number" && Number.isFinite(m)).sort((a, b) => a - b);
  const bounds = [0, ...markers, slots];
  const count = bounds.length - 1;
  const names = Array.isArray(actLabels) && actLabels.length === count ? actLabels : defaultActNames(count);
  return Array.from({ length: count }, (_, i) => {
    const name = names[i];
    return { from: bounds[i], to: bounds[i + 1], name: typeof name === "string" && name.trim() !== "" ? name : `Part ${i + 1}` };
  });
}
