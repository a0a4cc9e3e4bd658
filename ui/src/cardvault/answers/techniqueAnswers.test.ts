import { describe, expect, it } from "vitest";
import { catalogueRoute } from "./catalogueRoutes";

// 130 techniques numbered 1.001 … 1.130, given out of order; every tenth has suspense 5.
const many = Array.from({ length: 130 }, (_, i) => ({
  id: 130 - i,
  name: `Technique ${130 - i}`,
  techniqueNumber: `1.${String(130 - i).padStart(3, "0")}`,
  ...((130 - i) % 10 === 0 ? { powerSuspense: 5 } : {}),
}));

const CATALOGUE = {
  techniques: [
    {
      id: 1,
      categoryId: 1,
      name: "Want Versus Need",
      techniqueNumber: "1.01",
      storyStage: "Development",
      difficultyTier: "Foundation",
      powerSuspense: 3,
      aliases: ["the hidden lack"],
    },
    { id: 2, categoryId: 1, name: "Ticking Clock", techniqueNumber: "1.10", storyStage: "Structure", powerSuspense: 5 },
    { id: 3, categoryId: 2, name: "Echo Scene", techniqueNumber: "1.02", storyStage: "Structure", difficultyTier: "Advanced" },
  ],
  psych: [],
  taxonomy: {
    categories: [
      { id: 2, name: "Pattern and Echo", craftLensName: "Language and Sound", craftLensDisplayOrder: 2, storyStage: "Structure" },
      { id: 1, name: "Plot Mechanics", craftLensName: "Structural Forces", craftLensDisplayOrder: 1, storyStage: "Development" },
      { id: 9, name: "Scene Energy", craftLensName: "Scene Function", craftLensDisplayOrder: 4, storyStage: "Structure" },
    ],
    psychLenses: [],
  },
  lensColors: { "Structural Forces": "#f97316" },
  clinic: {
    problems: [{ id: 1, title: "Sagging middle", slug: "sagging-middle", categoryIds: [1], directTechniqueIds: [2, 3, 404] }],
  },
};

function answer(url: string, catalogue: unknown = CATALOGUE): unknown {
  const { pathname, searchParams } = new URL(url, "http://x.invalid");
  const route = catalogueRoute(pathname);
  return route ? route(catalogue, searchParams) : null;
}

describe("the technique search", () => {
  const big = { ...CATALOGUE, techniques: many };

  it("reads at most 50 a page and skips the pages before", () => {
    const res = answer("/api/techniques?page=3&limit=100", big) as { data: { id: number }[]; meta: unknown };
    expect(res.meta).toEqual({ total: 130, page: 3, limit: 50, totalPages: 3 });
    expect(res.data.map((t) => t.id)).toEqual(Array.from({ length: 30 }, (_, i) => 101 + i));
  });

  it.each([
    ["?minSuspense=4", [2]],
    ["?search=HIDDEN lack", [1]],
    ["?search=  echo ", [3]],
    ["?stage=Structure&categoryId=1", [2]],
    ["?minSuspense=soon", [1, 3, 2]],
    ["?page=0&limit=0", [1]],
  ])("%s finds %j in number order", (query, ids) => {
    const res = answer(`/api/techniques${query}`) as { data: { id: number }[] };
    expect(res.data.map((t) => t.id)).toEqual(ids);
  });

  it("fills the speed, demand and tension with null and the aliases with an empty list", () => {
    const res = answer("/api/techniques?search=echo") as { data: Record<string, unknown>[] };
    expect(res.data[0]).toMatchObject({ pacingDelta: null, cognitiveLoad: null, powerSuspense: null, aliases: [] });
  });
});

describe("the Index, the stages and the Clinic", () => {
  it("lists every category under its family, with 0 for one without techniques", () => {
    const res = answer("/api/archive/meta") as { data: { lensGroups: unknown[]; totalCount: number } };
    expect(res.data.lensGroups).toEqual([
      { lensName: "Structural Forces", displayOrder: 1, color: "#f97316", categories: [{ id: 1, name: "Plot Mechanics", count: 2 }] },
      { lensName: "Language and Sound", displayOrder: 2, color: null, categories: [{ id: 2, name: "Pattern and Echo", count: 1 }] },
      { lensName: "Scene Function", displayOrder: 4, color: null, categories: [{ id: 9, name: "Scene Energy", count: 0 }] },
    ]);
    expect(res.data.totalCount).toBe(3);
  });

  it("counts each stage in order, 0 for a stage without techniques", () => {
    expect(answer("/api/quillmere")).toEqual({
      data: [
        { stage: "Development", count: 1 },
        { stage: "Structure", count: 2 },
        { stage: "Refining", count: 0 },
        { stage: "Polishing", count: 0 },
      ],
    });
  });

  it("answers a stage by its lower-case slug only", () => {
    const res = answer("/api/quillmere/structure") as { data: Record<string, unknown> };
    expect(res.data.tierTotals).toEqual({ All: 2, Advanced: 1 });
    expect((res.data.techniques as { id: number }[]).map((t) => t.id)).toEqual([2, 3]);
    expect(res.data.stageTechniquesTotal).toBe(2);
    expect(answer("/api/quillmere/Structure")).toBeNull();
  });

  it("prescribes a problem's categories and its direct techniques once each, unknown ones left out", () => {
    const res = answer("/api/clinic/sagging-middle") as { data: { techniques: { id: number }[] } };
    expect(res.data.techniques.map((t) => t.id)).toEqual([1, 3, 2]);
    expect(answer("/api/clinic")).toMatchObject({ data: [{ slug: "sagging-middle", techniqueCount: 2 }] });
    expect(answer("/api/clinic/no-such-problem")).toBeNull();
  });

  it("throws on a catalogue without the members an answer needs", () => {
    expect(() => answer("/api/archive/meta", { techniques: [], psych: [] })).toThrow(TypeError);
    expect(() => answer("/api/clinic", { techniques: [] })).toThrow(TypeError);
  });
});
