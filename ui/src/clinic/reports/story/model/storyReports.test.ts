import { describe, expect, it } from "vitest";
import { NOTE_LIST } from "../../../../planner/model";
import { sceneRows } from "../../window/model/sceneRows";
import { testBoard } from "../../window/model/testBoard";
import { characterGravity, characterWeights, presenceInsights } from "./characterGravity";
import { readerDebt } from "./readerDebt";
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
