// Numbers as every picture layer writes them into SVG text: two decimals
// unless asked for more, no trailing zeros, never "-0", never a non-number.

export function fmt(n: number, decimals = 2): string {
  if (!Number.isFinite(n)) return "0";
  const f = 10 ** decimals;
  const r = Math.round(n * f) / f;
  return Object.is(r, -0) ? "0" : String(r);
}
