// What the Index asks for: the selection, the search, the power filters, the
// level and the page, turned into the library requests, and the line that
// sums up what came back.

/** What the Index shows: all techniques, one category, all psychology, one area or one lens. */
export type IndexSelection =
  | { kind: "techniques" }
  | { kind: "category"; id: string; name: string }
  | { kind: "psych" }
  | { kind: "area"; slug: string; label: string }
  | { kind: "lens"; name: string };

/** The five power filters of a technique selection; null is unset. */
export interface PowerFilters {
  minSuspense: number | null;
  minEmpathy: number | null;
  minLogic: number | null;
  pacingDelta: string | null;
  cognitiveLoad: string | null;
}

export interface IndexQuery {
  selection: IndexSelection;
  search: string;
  filters: PowerFilters;
  /** A psychology level, or "All". */
  level: string;
  page: number;
}

export const INDEX_PAGE_SIZE = 20;

export const NO_FILTERS: PowerFilters = { minSuspense: null, minEmpathy: null, minLogic: null, pacingDelta: null, cognitiveLoad: null };

export const START_QUERY: IndexQuery = { selection: { kind: "techniques" }, search: "", filters: NO_FILTERS, level: "All", page: 1 };

/** True for a selection of techniques (all or one category). */
export const isTechniqueSelection = (s: IndexSelection): boolean => s.kind === "techniques" || s.kind === "category";

/** True while any power filter is set. */
export const hasPowerFilter = (f: PowerFilters): boolean => Object.values(f).some((v) => v !== null);

/**
 * The query after a change. Any change but the page goes back to page 1; a
 * new selection also sets the level back to "All".
 */
export function changeQuery(q: IndexQuery, change: Partial<IndexQuery>): IndexQuery {
  const next = { ...q, ...change };
  if (change.page === undefined) next.page = 1;
  if (change.selection !== undefined) next.level = "All";
  return next;
}

/** Choosing dot k sets the minimum to k; choosing the current minimum clears it. */
export const toggleMinimum = (current: number | null, k: number): number | null => (current === k ? null : k);

/** Choosing the active word (or "All", null) clears the filter. */
export const toggleWord = (current: string | null, word: string | null): string | null => (word === null || current === word ? null : word);

/** The requests of a query: two with search text (techniques and psychology), else one. */
export function indexRequests(q: IndexQuery): string[] {
  const paging = `page=${q.page}&limit=${INDEX_PAGE_SIZE}`;
  const search = q.search.trim();
  if (search !== "") {
    const s = encodeURIComponent(search);
    return [`/api/techniques?search=${s}&${paging}`, `/api/psych-cards/search?search=${s}&${paging}`];
  }
  const sel = q.selection;
  if (sel.kind === "psych" || sel.kind === "area" || sel.kind === "lens") {
    const params = new URLSearchParams();
    if (sel.kind === "area") params.set("area", sel.slug);
    if (sel.kind === "lens") params.set("lens", sel.name);
    if (q.level !== "All") params.set("level", q.level);
    const head = params.toString();
    return [`/api/psych-cards/search?${head === "" ? "" : `${head}&`}${paging}`];
  }
  const params = new URLSearchParams();
  if (sel.kind === "category") params.set("categoryId", sel.id);
  params.set("page", String(q.page));
  params.set("limit", String(INDEX_PAGE_SIZE));
  const f = q.filters;
  if (f.minSuspense !== null) params.set("minSuspense", String(f.minSuspense));
  if (f.minEmpathy !== null) params.set("minEmpathy", String(f.minEmpathy));
  if (f.minLogic !== null) params.set("minLogic", String(f.minLogic));
  if (f.cognitiveLoad !== null) params.set("cognitiveLoad", f.cognitiveLoad);
  if (f.pacingDelta !== null) params.set("pacingDelta", f.pacingDelta);
  return [`/api/techniques?${params.toString()}`];
}

const counted = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;

/** What came back, as the summary line counts it. */
export interface IndexResultCounts {
  techniquesShown: number;
  psychShown: number;
  total: number;
}

/** The summary line under the tools. */
export function indexSummary(q: IndexQuery, r: IndexResultCounts): string {
  const search = q.search.trim();
  if (search !== "") {
    return `${counted(r.techniquesShown, "technique")} · ${counted(r.psychShown, "psychology card")} matching "${search}"`;
  }
  const sel = q.selection;
  if (sel.kind === "category") return `${counted(r.total, "technique")} in ${sel.name}`;
  if (sel.kind === "techniques") return counted(r.total, "technique");
  return q.level === "All" ? counted(r.total, "card") : `${counted(r.total, "card")} · ${levelLabel(q.level)}`;
}

const LEVEL_LABELS: ReadonlyMap<string, string> = new Map([
  ["Anchor", "The Seed"],
  ["Mid-Level", "In Motion"],
  ["Terminal", "Breaking Point"],
  ["Counterweight", "The Turn"],
]);

/** The level pills, "All" first. */
export const INDEX_LEVELS: readonly { value: string; label: string }[] = [
  { value: "All", label: "All" },
  ...[...LEVEL_LABELS].map(([value, label]) => ({ value, label })),
];

/** A psychology level as the Index labels it. */
export const levelLabel = (level: string): string => LEVEL_LABELS.get(level) ?? level;

const FAMILY_SHORT: ReadonlyMap<string, string> = new Map([
  ["Structural Forces", "Structural"],
  ["Language and Sound", "Language"],
  ["Atmosphere and Mood", "Atmosphere"],
  ["Scene Function", "Scene"],
  ["Reader Experience", "Reader Experience"],
  ["Character Mind and Body", "Character"],
  ["Emotional Architecture", "Emotion"],
  ["Narrative Architecture", "Narrative"],
]);

/** A lens family as the Index's sidebar names it. */
export const indexFamilyLabel = (family: string): string => FAMILY_SHORT.get(family) ?? family;

/** The empty state of a result list. */
export function emptyText(q: IndexQuery): string {
  if (q.search.trim() !== "") return "No results found.";
  return isTechniqueSelection(q.selection) ? "No techniques found." : "No psychology cards found.";
}

/** Whether the selection lies in a lens family (by its categories' ids) or a psychology area. */
export function selectionInFamily(sel: IndexSelection, categoryIds: readonly string[]): boolean {
  return sel.kind === "category" && categoryIds.includes(sel.id);
}

export function selectionInArea(sel: IndexSelection, area: { slug: string; lenses: readonly string[] }): boolean {
  return (sel.kind === "area" && sel.slug === area.slug) || (sel.kind === "lens" && area.lenses.includes(sel.name));
}

/** True when two selections are the same. */
export function sameSelection(a: IndexSelection, b: IndexSelection): boolean {
  return JSON.stringify(a) === JSON.stringify(b);
}
