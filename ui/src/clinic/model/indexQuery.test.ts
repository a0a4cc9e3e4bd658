import { describe, expect, it } from "vitest";
import { changeQuery, indexRequests, indexSummary, NO_FILTERS, START_QUERY, type IndexQuery } from "./indexQuery";

const q = (change: Partial<IndexQuery>): IndexQuery => ({ ...START_QUERY, ...change });

describe("the Index's requests", () => {
  it.each([
    { name: "all techniques", query: q({}), want: ["/api/techniques?page=1&limit=20"] },
    {
      name: "one category on page 2",
      query: q({ selection: { kind: "category", id: "7", name: "Irony" }, page: 2 }),
      want: ["/api/techniques?categoryId=7&page=2&limit=20"],
    },
    {
      name: "a category with every power filter",
      query: q({
        selection: { kind: "category", id: "7", name: "Irony" },
        filters: { minSuspense: 4, minEmpathy: 2, minLogic: 1, pacingDelta: "Static", cognitiveLoad: "High" },
      }),
      want: ["/api/techniques?categoryId=7&page=1&limit=20&minSuspense=4&minEmpathy=2&minLogic=1&cognitiveLoad=High&pacingDelta=Static"],
    },
    { name: "all psychology", query: q({ selection: { kind: "psych" } }), want: ["/api/psych-cards/search?page=1&limit=20"] },
    {
      name: "an area at a level",
      query: q({ selection: { kind: "area", slug: "depths", label: "Depths" }, level: "Terminal" }),
      want: ["/api/psych-cards/search?area=depths&level=Terminal&page=1&limit=20"],
    },
    {
      name: "a lens with a space in its name",
      query: q({ selection: { kind: "lens", name: "Social Mechanics" } }),
      want: ["/api/psych-cards/search?lens=Social+Mechanics&page=1&limit=20"],
    },
    {
      name: "a search, which asks for both kinds at once and leaves the selection and filters aside",
      query: q({ search: " fear & loss ", selection: { kind: "lens", name: "Power" }, filters: { ...NO_FILTERS, minLogic: 3 } }),
      want: [
        "/api/techniques?search=fear%20%26%20loss&page=1&limit=20",
        "/api/psych-cards/search?search=fear%20%26%20loss&page=1&limit=20",
      ],
    },
    { name: "a search of spaces only, which is no search", query: q({ search: "   " }), want: ["/api/techniques?page=1&limit=20"] },
  ])("for $name", ({ query, want }) => {
    expect(indexRequests(query)).toEqual(want);
  });
});

describe("a change of the Index's query", () => {
  const onPage3 = q({ selection: { kind: "category", id: "7", name: "Irony" }, page: 3, level: "Anchor" });
  it.each([
    { name: "the Speed filter", change: { filters: { ...NO_FILTERS, pacingDelta: "Static" } }, page: 1, level: "Anchor" },
    { name: "the search", change: { search: "mask" }, page: 1, level: "Anchor" },
    { name: "the level", change: { level: "Terminal" }, page: 1, level: "Terminal" },
    { name: "the selection", change: { selection: { kind: "psych" } as const }, page: 1, level: "All" },
    { name: "the page", change: { page: 4 }, page: 4, level: "Anchor" },
  ])("of $name goes to page $page with level $level", ({ change, page, level }) => {
    const next = changeQuery(onPage3, change);
    expect([next.page, next.level]).toEqual([page, level]);
  });
});

describe("the Index's summary line", () => {
  it.each([
    { query: q({}), counts: [0, 0, 1], want: "1 technique" },
    { query: q({}), counts: [20, 0, 41], want: "41 techniques" },
    { query: q({ selection: { kind: "category", id: "1", name: "Irony" } }), counts: [0, 0, 0], want: "0 techniques in Irony" },
    { query: q({ selection: { kind: "psych" } }), counts: [0, 1, 1], want: "1 card" },
    { query: q({ selection: { kind: "psych" }, level: "Counterweight" }), counts: [0, 3, 3], want: "3 cards · The Turn" },
    { query: q({ search: "mask" }), counts: [1, 2, 3], want: '1 technique · 2 psychology cards matching "mask"' },
  ])("reads $want", ({ query, counts: [techniquesShown, psychShown, total], want }) => {
    expect(indexSummary(query, { techniquesShown: techniquesShown!, psychShown: psychShown!, total: total! })).toBe(want);
  });
});
