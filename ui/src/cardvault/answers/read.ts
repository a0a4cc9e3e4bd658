// Reading the cached catalogues. They come from signed packs, but a pack
// may be older or newer than this interface: members are read leniently,
// and a list an answer cannot do without throws, which sends the request
// on to the service.

export type Item = Readonly<Record<string, unknown>>;

/** One local answer: the answer's value from a catalogue, or null when it has none for this request. */
export type Route = (catalogue: unknown, query: URLSearchParams) => unknown;

const EMPTY: Item = {};

/** The object, or an empty one for anything else. */
export function item(v: unknown): Item {
  return typeof v === "object" && v !== null && !Array.isArray(v) ? (v as Item) : EMPTY;
}

/** The list's elements as objects; throws naming `what` when it is not a list. */
export function list(v: unknown, what: string): Item[] {
  if (!Array.isArray(v)) throw new TypeError(`${what} is not a list`);
  return v.map(item);
}

/** A member that the answer always carries: null when the card lacks it. */
export function orNull(v: unknown): unknown {
  return v === undefined ? null : v;
}

export function text(v: unknown): string {
  return typeof v === "string" ? v : typeof v === "number" ? String(v) : "";
}

export function number(v: unknown): number {
  return typeof v === "number" && Number.isFinite(v) ? v : 0;
}

const collator = new Intl.Collator();

/** Locale-aware comparison of two values read as text. */
export function compareText(a: unknown, b: unknown): number {
  return collator.compare(text(a), text(b));
}

/** A whole number from a query parameter, or `fallback` when it is absent or not one. */
export function intParam(value: string | null, fallback: number): number {
  if (value === null) return fallback;
  const n = parseInt(value, 10);
  return Number.isFinite(n) ? n : fallback;
}

/** The page and the page size of a paged answer: page at least 1, limit from 1 to 50 (20 by default). */
export function paging(query: URLSearchParams): { page: number; limit: number } {
  const page = Math.max(1, intParam(query.get("page"), 1));
  const limit = Math.min(50, Math.max(1, intParam(query.get("limit"), 20)));
  return { page, limit };
}

/** One page of a sorted list, with the paging it was cut by. */
export function pageOf<T>(
  found: readonly T[],
  query: URLSearchParams,
): { items: T[]; page: number; limit: number; total: number; pages: number } {
  const { page, limit } = paging(query);
  return { items: found.slice((page - 1) * limit, page * limit), page, limit, total: found.length, pages: Math.ceil(found.length / limit) };
}

/** The last part of a path after `prefix`, decoded; null when it holds a further "/" or does not decode. */
export function tail(path: string, prefix: string): string | null {
  if (!path.startsWith(prefix)) return null;
  const rest = path.slice(prefix.length);
  if (rest === "" || rest.includes("/")) return null;
  try {
    return decodeURIComponent(rest);
  } catch {
    return null;
  }
}
