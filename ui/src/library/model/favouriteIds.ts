// The favourite lists as browser storage keeps them: a JSON array of card
// ids in the order they were hearted.

/** Browser-storage key of the hearted technique ids. */
export const FAVOURITES_KEY = "qm-favourites";
/** Browser-storage key of the hearted psychology card ids. */
export const PSYCH_FAVOURITES_KEY = "qm-psych-favourites";

/** The ids of a stored list in their order, each once; missing or unreadable text, or entries that are not card ids, give nothing. */
export function parseIdList(text: string | null | undefined): number[] {
  if (typeof text !== "string") return [];
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return [];
  }
  if (!Array.isArray(value)) return [];
  const out: number[] = [];
  for (const v of value) if (typeof v === "number" && Number.isSafeInteger(v) && v >= 0 && !out.includes(v)) out.push(v);
  return out;
}

/** The list with `id` removed when it is there, else appended at the end. */
export function toggleId(list: readonly number[], id: number): number[] {
  return list.includes(id) ? list.filter((x) => x !== id) : [...list, id];
}
