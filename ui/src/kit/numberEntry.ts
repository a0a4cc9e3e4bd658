// What a whole-number field keeps of what is typed: while typing, only a
// number inside the range; on leaving or Enter, any number, clamped.

/** The range of a number field. */
export interface NumberRange {
  min: number;
  max: number;
}

function parse(text: string): number | null {
  const t = text.trim();
  if (t === "" || !/^[+-]?(\d+\.?\d*|\.\d+)$/.test(t)) return null;
  return Number(t);
}

/** The value typing commits at once: the typed number rounded when inside the range, else null (nothing yet). */
export function liveNumber(text: string, { min, max }: NumberRange): number | null {
  const n = parse(text);
  if (n === null) return null;
  const rounded = Math.round(n);
  return rounded >= min && rounded <= max ? rounded : null;
}

/** The value leaving the field commits: the typed number rounded and clamped to the range; null for an empty or invalid entry. */
export function finalNumber(text: string, { min, max }: NumberRange): number | null {
  const n = parse(text);
  if (n === null) return null;
  return Math.min(max, Math.max(min, Math.round(n)));
}
