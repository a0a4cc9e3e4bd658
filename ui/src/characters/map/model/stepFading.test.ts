import { describe, expect, it } from "vitest";
import type { Relationship } from "../../mapmodel";
import { fadingAt } from "./stepFading";

const rel = (id: string, chars: string[]): Relationship => ({ id, chars, label: "", type: "other" });
// Ada and Bram meet in chapter 2, part for 3 chapters, and meet again in chapter 6; Cora comes in at 3.
const steps = [["Ada"], ["Ada", "Bram"], ["Ada", "Cora"], ["Ada"], ["Bram"], ["Ada", "Bram"]].map((chars, i) => ({
  label: `Chapter ${i + 1}`,
  chars,
}));
const cast = ["Ada", "Bram", "Cora", "Dov"];
const rels = [rel("ab", ["Ada", "Bram"]), rel("ac", ["Ada", "Cora"]), rel("abc", ["Ada", "Bram", "Cora"])];

describe("the map at a timeline step", () => {
  it.each([
    ["before the start: nothing fades", -1, {}, {}, []],
    ["chapter 1: Bram and Cora not yet, no pair met", 0, { Bram: 0.1, Cora: 0.1, Dov: 0.1 }, { ab: 0.05, ac: 0.05, abc: 0.05 }, []],
    ["chapter 2: Ada and Bram in play", 1, { Cora: 0.1, Dov: 0.1 }, { ac: 0.05, abc: 0.05 }, []],
    ["chapter 4: Bram away, the pair apart", 3, { Bram: 0.45, Cora: 0.45, Dov: 0.1 }, { ab: 0.35, ac: 0.35, abc: 0.05 }, ["ab"]],
    ["after the end: only who never appears, and what never met", 6, { Dov: 0.1 }, { abc: 0.05 }, []],
  ])("%s", (_, at, nodes, lines, apart) => {
    const f = fadingAt(steps, at, cast, rels);
    expect(Object.fromEntries(f.nodes)).toEqual(nodes);
    expect(Object.fromEntries(f.lines)).toEqual(lines);
    expect([...f.apart]).toEqual(apart);
  });
});
