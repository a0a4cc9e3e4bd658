import { describe, expect, it } from "vitest";
import { catalogueRoute } from "./catalogueRoutes";

function card(id: number, lensName: string, extra: Record<string, unknown> = {}) {
  return { id, cardNum: `P${String(id).padStart(2, "0")}`, lensName, level: "Anchor", title: `Card ${id}`, ...extra };
}

const CATALOGUE = {
  techniques: [],
  psych: [
    card(1, "Power", { level: "Terminal" }),
    card(2, "Social Mechanics", { aliases: ["the chameleon"] }),
    card(3, "Attachment"),
    card(4, "Trauma"),
    card(5, "Unplaced Lens"),
  ],
  taxonomy: {
    categories: [],
    psychLenses: [
      { name: "Attachment", color: "#f59e0b", displayOrder: 1 },
      { name: "Social Mechanics", displayOrder: 2 },
      { name: "Trauma", color: "#0d9488", displayOrder: 1 },
      { name: "Unplaced Lens", displayOrder: 9 },
    ],
  },
};

// 41 cards of one lens, for paging.
const PAGED = { ...CATALOGUE, psych: Array.from({ length: 41 }, (_, i) => card(i + 1, "Belief")) };

function answer(url: string, catalogue: unknown = CATALOGUE): unknown {
  const { pathname, searchParams } = new URL(url, "http://x.invalid");
  const route = catalogueRoute(pathname);
  return route ? route(catalogue, searchParams) : null;
}

describe("a depth band's cards", () => {
  it("orders the band's cards by lens display order, a lens the taxonomy lacks counting 0", () => {
    const res = answer("/api/psych-cards/surface") as Record<string, unknown>;
    expect((res.cards as { id: number }[]).map((c) => c.id)).toEqual([1, 3, 2]);
    expect(res.lensGroups).toEqual([
      { lensName: "Power", levels: { Terminal: 1 } },
      { lensName: "Attachment", levels: { Anchor: 1 } },
      { lensName: "Social Mechanics", levels: { Anchor: 1 } },
    ]);
    expect(res.levelTotals).toEqual({ All: 3, Terminal: 1, Anchor: 2 });
    expect(res.totalCount).toBe(3);
  });

  it("reads the band in any case and answers nothing for a band that does not exist", () => {
    expect(answer("/api/psych-cards/SURFACE")).toEqual(answer("/api/psych-cards/surface"));
    expect(answer("/api/psych-cards/shallows")).toBeNull();
    expect(answer("/api/psych-cards/constructor")).toBeNull();
  });
});

describe("the psychology search", () => {
  it.each([
    ["?limit=500", { total: 41, page: 1, limit: 50, pages: 1 }],
    ["?page=0", { total: 41, page: 1, limit: 20, pages: 3 }],
    ["?page=3", { total: 41, page: 3, limit: 20, pages: 3 }],
  ])("%s pages as %j", (query, meta) => {
    expect((answer(`/api/psych-cards/search${query}`, PAGED) as { meta: unknown }).meta).toEqual(meta);
  });

  it.each([
    ["?search=Chameleon", [2]],
    ["?area=surface", [1, 3, 2]],
    ["?lens=Trauma&area=surface", [4]],
    ["?level=Terminal", [1]],
    ["", [1, 3, 4, 2, 5]],
  ])("%s finds %j", (query, ids) => {
    expect((answer(`/api/psych-cards/search${query}`) as { data: { id: number }[] }).data.map((c) => c.id)).toEqual(ids);
  });

  it("names each card's band, a lens outside the table counting as currents", () => {
    const res = answer("/api/psych-cards/search") as { data: { id: number; area: string; aliases: unknown }[] };
    expect(res.data.map((c) => [c.id, c.area])).toEqual([
      [1, "surface"],
      [3, "surface"],
      [4, "depths"],
      [2, "surface"],
      [5, "current"],
    ]);
    expect(res.data[0]!.aliases).toEqual([]);
  });
});

describe("the Index's psychology sidebar", () => {
  it("lists each band's lenses that the table places, with their counts", () => {
    const res = answer("/api/archive/meta") as {
      data: { psychAreas: { slug: string; totalCount: number; lenses: unknown[] }[]; psychCardCount: number };
    };
    const surface = res.data.psychAreas[0]!;
    expect(surface).toMatchObject({ slug: "surface", label: "Surface", color: "#0ea5e9", totalCount: 2 });
    expect(surface.lenses).toEqual([
      { lensName: "Attachment", color: "#f59e0b", count: 1 },
      { lensName: "Social Mechanics", color: null, count: 1 },
    ]);
    expect(res.data.psychAreas.map((a) => a.slug)).toEqual(["surface", "current", "depths", "abyss"]);
    expect(res.data.psychCardCount).toBe(5);
  });
});
