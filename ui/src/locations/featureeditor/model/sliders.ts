// Size sliders run on a logarithmic scale of 0 to 1000, so a range from a
// metre to thousands of kilometres can be set by hand; counts and people
// round to numbers a writer would say.

const clampTo = (v: number, lo: number, hi: number) => Math.min(hi, Math.max(lo, v));

export const SLIDER_STEPS = 1000;

export function logPosition(v: number, lo: number, hi: number): number {
  return Math.round((SLIDER_STEPS * Math.log(clampTo(v, lo, hi) / lo)) / Math.log(hi / lo));
}

function significant(v: number, digits: number): number {
  if (v === 0) return 0;
  const f = 10 ** (digits - Math.ceil(Math.log10(Math.abs(v))));
  return Math.round(v * f) / f;
}

/** A size from a slider position: 4 significant digits in space, else three decimals below 1, one below 10, whole above. */
export function logValue(position: number, lo: number, hi: number, space: boolean): number {
  const v = lo * (hi / lo) ** (position / SLIDER_STEPS);
  if (space) return significant(v, 4);
  if (v < 1) return Math.round(v * 1000) / 1000;
  if (v < 10) return Math.round(v * 10) / 10;
  return Math.round(v);
}

/** Whole below 100, tens below 10,000, thousands below a million, else hundred-thousands; never below 1. */
export function niceNumber(v: number): number {
  const step = v < 100 ? 1 : v < 10000 ? 10 : v < 1000000 ? 1000 : 100000;
  return Math.max(1, Math.round(v / step) * step);
}

/** A count or population from a slider position. */
export function logCount(position: number, lo: number, hi: number): number {
  return niceNumber(lo * (hi / lo) ** (position / SLIDER_STEPS));
}

const grouped = new Intl.NumberFormat("en-GB", { maximumFractionDigits: 0 });

/** The number field's text: counts as whole numbers with their thousands grouped, sizes to three decimals (or four figures when huge or tiny). */
export function fieldText(v: number, count = false): string {
  if (count) return grouped.format(Math.round(v));
  return Math.abs(v) >= 1e6 || (v !== 0 && Math.abs(v) < 0.001) ? v.toPrecision(4) : String(Math.round(v * 1000) / 1000);
}
