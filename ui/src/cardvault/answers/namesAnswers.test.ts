import { describe, expect, it } from "vitest";
import { namesRoute } from "./namesAnswers";

const CATALOGUE = {
  names: [
    { id: 1, name: "Ada", gender: "female", origin: "English", meaning: "noble", themeSlugs: ["classic-f"] },
    { id: 2, name: "Élodie", gender: "female", origin: "French", themeSlugs: [] },
    { id: 3, name: "Arthur", gender: "male", origin: "Welsh", themeSlugs: ["classic-f", "legend"] },
    { id: 4, name: "Abel", gender: "male", origin: "Hebrew" },
    { id: 5, name: "adaline", gender: "female", origin: "German", themeSlugs: ["legend"] },
  ],
  themes: [
    { slug: "legend", displayName: "Legends", gender: "male" },
    { slug: "classic-f", displayName: "Classics", gender: "female" },
  ],
};

// 61 names that all hold "ma", for the search's cut.
const MANY = {
  names: Array.from({ length: 61 }, (_, i) => ({ id: i, name: `Ma${String(i).padStart(2, "0")}`, gender: "female" })),
  themes: [],
};

function answer(url: string, catalogue: unknown = CATALOGUE): unknown {
  const { pathname, searchParams } = new URL(url, "http://x.invalid");
  const route = namesRoute(pathname);
  return route ? route(catalogue, searchParams) : null;
}

describe("the names answers", () => {
  it("counts letters by the first character in capitals, male unless asked for female", () => {
    expect(answer("/api/names/letters?gender=female")).toEqual({ counts: { A: 2, É: 1 } });
    expect(answer("/api/names/letters?gender=other")).toEqual({ counts: { A: 2 } });
  });

  it("lists a letter's names of the gender in name order, A when no letter is given", () => {
    expect(answer("/api/names/az?gender=female&letter=a")).toEqual({
      names: [
        { id: 1, name: "Ada", origin: "English", meaning: "noble" },
        { id: 5, name: "adaline", origin: "German" },
      ],
    });
    expect((answer("/api/names/az") as { names: { id: number }[] }).names.map((n) => n.id)).toEqual([4, 3]);
  });

  it("counts a theme's names of either gender", () => {
    expect(answer("/api/names/themes?gender=female")).toEqual({ themes: [{ slug: "classic-f", displayName: "Classics", count: 2 }] });
    expect(answer("/api/names/theme/classic-f")).toMatchObject({ slug: "classic-f", gender: "female", names: [{ id: 1 }, { id: 3 }] });
    expect(answer("/api/names/theme/none")).toBeNull();
  });

  it.each([
    ["?q=a", []],
    ["?q=ad", [1, 5]],
    ["?q=AD&gender=male", []],
    ["?q=ar&gender=anything", [3]],
  ])("searches %s as %j", (query, ids) => {
    expect((answer(`/api/names/search${query}`) as { names: { id: number }[] }).names.map((n) => n.id)).toEqual(ids);
  });

  it("names a found name's first theme and cuts the search at 60", () => {
    expect((answer("/api/names/search?q=arth") as { names: unknown[] }).names).toEqual([
      { id: 3, name: "Arthur", gender: "male", origin: "Welsh", theme: "Classics" },
    ]);
    const cut = answer("/api/names/search?q=ma", MANY) as { names: { name: string }[] };
    expect(cut.names).toHaveLength(60);
    expect(cut.names.at(-1)!.name).toBe("Ma59");
  });

  it("knows only its own paths", () => {
    expect(namesRoute("/api/names/")).toBeNull();
    expect(namesRoute("/api/names/theme/a/b")).toBeNull();
    expect(namesRoute("/api/names/toString")).toBeNull();
  });
});
