import { describe, expect, it } from "vitest";
import { NOTE_LIST } from "../../../../planner/model";
import { senseDensities } from "../../window/model/senseDensities";
import { sceneRows } from "../../window/model/sceneRows";
import { testBoard } from "../../window/model/testBoard";
import { characterGravity, characterWeights, presenceInsights } from "./characterGravity";
import { readerDebt } from "./readerDebt";
import { sensorySignature } from "./sensorySignature";
import { craftDeployment, techniqueClusters } from "./craftDeployment";
import { readerExperience } from "./readerExperience";
import { matrixLinksOf, relationships } from "./relationships";
import { NO_ARCS, reportData } from "../../window/model/reportData";
import { structureFit } from "./structureFit";
import { storyThreads } from "./threads";

const rowsOf = (n: number, f: (k: number) => object = () => ({})) =>
  sceneRows(testBoard(Array.from({ length: n }, (_, k) => ({ title: `T${k}`, ...f(k) }))));

describe("storyThreads", () => {
  it("leaves out a plant raised on a slot that is not a scene row", () => {
    const rows = sceneRows(testBoard([{ title: "A" }, { title: "Note", kind: NOTE_LIST }, { title: null, kind: null }]));
    const plants = [0, 1, 2].map((at) => ({ id: String(at), plantedAt: at, status: "open" }));
    expect(storyThreads(rows, { plantPayoffs: plants, storyQuestions: [], knowledgeItems: [] }).map((t) => t.id)).toEqual(["pp-0"]);
  });
});

describe("readerDebt", () => {
  it("gives debt 0 at the scene where a question is answered in its own raised scene", () => {
    const d = readerDebt(rowsOf(3), {
      plantPayoffs: [],
      storyQuestions: [{ raisedAt: 1, answeredAt: 1, status: "answered" }],
      knowledgeItems: [],
    });
    expect(d?.debt).toEqual([0, 0, 0]);
  });

  it("warns of a quiet run of four and of promises left open at the end", () => {
    const d = readerDebt(rowsOf(6), { plantPayoffs: [{ plantedAt: 0, status: "open" }], storyQuestions: [], knowledgeItems: [] });
    expect(d?.quiet).toEqual({ from: 1, length: 5 });
    expect(d?.insights.map((i) => i.lead)).toEqual(["5 scenes pass without a new promise", "1 promise remains open at the last scene."]);
  });
});

describe("structureFit", () => {
  it.each([
    [[5, 4, 6], 5],
    [[4, 6], 4],
    [[6], 6],
    [[3, 7], null],
  ])("covers the Midpoint of 10 scenes from developed scenes %j at %s", (developed, at) => {
    const rows = sceneRows(testBoard(Array.from({ length: 10 }, (_, k) => ({ title: developed.includes(k) ? `Real ${k}` : null }))));
    const mid = structureFit(rows, "stc")?.beats.find((b) => b.name === "Midpoint");
    expect([mid?.target, mid?.covered]).toEqual([5, at]);
  });
});

describe("character presence and gravity", () => {
  it("says two leads who share no scene rarely meet, and a character last seen two from the end does not exit early", () => {
    const rows = rowsOf(6, (k) => ({ chars: k < 4 ? ["Ann"] : ["Ben"] }));
    const lines = presenceInsights(rows, characterWeights(rows));
    expect(lines[0].text).toBe("Your two leads rarely meet directly.");
    expect(lines.some((l) => l.lead === "Ann exits early,")).toBe(true);
    const late = rowsOf(6, (k) => ({ chars: k === 4 ? ["Cy", "Ann"] : ["Ann"] }));
    expect(presenceInsights(late, characterWeights(late)).some((l) => l.lead.startsWith("Cy"))).toBe(false);
  });

  it("finds the longest absence and a POV monopoly", () => {
    const rows = rowsOf(8, (k) => ({ chars: k === 0 || k === 7 ? ["Ann", "Ben"] : ["Ben"], pov: "Ben" }));
    const g = characterGravity(rows);
    expect(g?.longest).toMatchObject({ name: "Ann", gap: 6, gapFrom: 1 });
    expect(g?.insights.map((i) => i.lead)).toEqual(["Ann disappears for 6 scenes", "Ben holds 100% of the point of view."]);
  });
});

describe("sensorySignature", () => {
  const senses = (sight: (number | null)[], sound: (number | null)[]) => ({
    sight,
    sound,
    smell: sight.map(() => null),
    taste: sight.map(() => null),
    touch: sight.map(() => null),
  });

  it("has nothing to show when no sense has a reading", () => {
    expect(sensorySignature(rowsOf(2), senses([null, null], [null, null]))).toBeNull();
    expect(sensorySignature(rowsOf(2), null)).toBeNull();
  });

  it("warns of a dominant sense and counts written scenes with no sense", () => {
    const rows = sceneRows(testBoard([{ title: "a", words: 30 }, { title: "b", words: 30 }, { title: "c" }]));
    const s = sensorySignature(rows, senses([1, 0, null], [0.2, 0, null]));
    expect([s?.dominant.id, s?.weakest.id, s?.dry.map((r) => r.title)]).toEqual(["sight", "smell", ["b"]]);
    expect(s?.insights.map((i) => i.lead)).toEqual([
      "Sight carries 83% of the sensory writing.",
      "1 written scene engages no sense at all.",
    ]);
  });
});

describe("senseDensities", () => {
  it("scales each sense to its densest scene and reads nothing under 25 words", () => {
    const filler = Array.from({ length: 28 }, () => "and").join(" ");
    const board = testBoard([{ title: "a" }, { title: "b" }, { title: "c" }], {
      notes: [`<p>${filler} saw the glow</p>`, `<p>${filler} saw</p>`, "<p>saw the glow</p>"],
    });
    const d = senseDensities(board);
    expect(d.sight[0]).toBe(1);
    expect(d.sight[1]).toBeCloseTo(31 / 29 / 2, 5);
    expect(d.sight[2]).toBeNull();
    expect(d.taste).toEqual([null, null, null]);
  });
});

describe("craft and reader experience", () => {
  const cards: Record<number, { name: string; speed?: string; load?: string }> = {
    1: { name: "Ticking clock", speed: "Acceleration", load: "High" },
    2: { name: "Quiet aftermath", speed: "Deceleration", load: "Low" },
  };
  const cardOf = (k: number) => {
    const c = cards[k];
    return c
      ? { id: k, name: c.name, categoryName: "", pacingDelta: c.speed ?? null, cognitiveLoad: c.load ?? null, powerSuspense: null }
      : undefined;
  };
  const dataOf = (kinds: number[]) =>
    reportData({ board: testBoard(kinds.map((kind, k) => ({ title: `S${k}`, kind }))), arcs: NO_ARCS, characters: [], cardOf });

  it.each([
    [[1, 1, 1], 1],
    [[1, 1, 2], 0],
  ])("finds clusters of three or more in %j", (kinds, n) => expect(techniqueClusters(dataOf(kinds).techniques)).toHaveLength(n));

  it("names the cluster, the signature move and the untagged scenes, with the category as Uncategorised", () => {
    const c = craftDeployment(dataOf([1, 1, 1, 2, 99]).rows, dataOf([1, 1, 1, 2, 99]).techniques);
    expect(c?.categories).toEqual([{ name: "Uncategorised", count: 4 }]);
    expect(c?.insights.map((i) => i.lead)).toEqual([
      "“Ticking clock” runs 3 scenes in a row",
      "“Ticking clock” carries 75% of tagged scenes.",
      "1 scene has no technique.",
    ]);
  });

  it("warns of three High-Demand scenes and three decelerating ones in a row", () => {
    expect(readerExperience(dataOf([1, 1, 1])).map((i) => i.lead)).toEqual(["3 High-Demand scenes in a row"]);
    expect(readerExperience(dataOf([2, 2, 2])).map((i) => i.lead)).toEqual(["Demand is well spaced.", "3 decelerating scenes in a row"]);
    expect(readerExperience(dataOf([99]))).toEqual([]);
  });
});

describe("relationships", () => {
  const link = (id: string, linkType: string | null, chars: string[]) => ({
    id,
    linkType,
    name: "",
    isWritten: false,
    entries: chars.map((char) => ({ char, type: "what", entryId: `${id}-${char}` })),
  });

  it("stages a link only in scenes where all its characters are tagged, and names unknown kinds as themselves", () => {
    const rows = rowsOf(3, (k) => ({ chars: k === 1 ? ["Ann", "Ben"] : ["Ann"] }));
    const links = matrixLinksOf({
      links: [link("a", "clash", ["Ann", "Ben"]), link("b", "rivalry", ["Ann", "Cy"]), link("c", null, ["Ann", "Ann"])],
    });
    const r = relationships(rows, links);
    expect(r?.links.map((l) => [l.id, l.label, l.scenes.length])).toEqual([
      ["a", "Clash", 1],
      ["b", "rivalry", 0],
    ]);
    expect([r?.coverage, r?.stranded.map((l) => l.id)]).toEqual([50, ["b"]]);
  });

  it.each([[null], [{}], [{ links: "x" }], [{ links: [null, 3] }]])("reads no links from %j", (cmm) =>
    expect(matrixLinksOf(cmm)).toEqual([]),
  );
});
