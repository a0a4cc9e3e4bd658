import { describe, expect, it } from "vitest";
import { boardStoryTimeline } from "./boardTimeline";
import { bandGeometry, bandHeight, bandOffset, bandSteps, nextShown, playStart, positionAt, previousShown, snapToShown } from "./bandState";
import { bandChips, bandHover, bandSummary } from "./bandTexts";
import { bandLines } from "./bandLines";
import { stepBoard } from "./testBoard";

// Five chapters: Ada and Bram share a card in Two and Four only; Cora is alone in Three.
const t = boardStoryTimeline(
  stepBoard([
    { chapter: "One", chars: ["Ada"], swt: { t: 5, s: "Acceleration" } },
    { chapter: "Two", chars: ["Ada", "Bram"], swt: { t: 2, s: "Static" } },
    { chapter: "Three", chars: ["Cora"] },
    { chapter: "Four", chars: ["Bram", "Ada"], swt: { t: 3 } },
    { chapter: "Five", chars: ["Bram"] },
  ]),
);
const ends = { start: "Before.", end: "After." };

describe("the story band's steps", () => {
  it.each([
    ["no names: nothing featured, all shown", [], false, [false, false, false, false, false], [true, true, true, true, true]],
    [
      "a pair: only the steps they share show",
      ["Ada", "Bram"],
      false,
      [false, true, false, true, false],
      [false, true, false, true, false],
    ],
    ["a pair with gaps shown", ["Ada", "Bram"], true, [false, true, false, true, false], [true, true, true, true, true]],
    [
      "two who never share a card: every step shows",
      ["Ada", "Cora"],
      false,
      [false, false, false, false, false],
      [true, true, true, true, true],
    ],
  ])("%s", (_, who, gaps, featured, shown) => {
    const b = bandSteps(t, who, gaps);
    expect(b.featured).toEqual(featured);
    expect(b.shown).toEqual(shown);
  });

  const shown = [false, true, false, true, false];
  it.each([
    ["next from the start", nextShown, -1, 1],
    ["next skips hidden steps", nextShown, 1, 3],
    ["next after the last shown is the end", nextShown, 3, 5],
    ["previous from the end", previousShown, 5, 3],
    ["previous before the first shown is the start", previousShown, 1, -1],
    ["snap keeps a shown step", snapToShown, 3, 3],
    ["snap moves to the nearest shown step", snapToShown, 4, 3],
    ["snap takes the later step on a tie", snapToShown, 2, 3],
    ["snap leaves the start", snapToShown, -1, -1],
    ["play starts at the first shown step from the end", playStart, 5, 1],
    ["play goes on from a step", playStart, 3, 3],
  ])("%s", (_, fn, pos, to) => {
    expect(fn(shown, pos)).toBe(to);
  });

  it("lays the steps 150 px per span between the start and end cells and centres the chosen one", () => {
    const g = bandGeometry(t, shown);
    expect(g.width).toEqual([0, 150, 0, 150, 0]);
    expect(g.x[3]).toBe(300);
    expect(g.total).toBe(600);
    expect(bandOffset(g, 3, 1000)).toBe(500 - 375);
    expect([positionAt(g, 10), positionAt(g, 200), positionAt(g, 320), positionAt(g, 590)]).toEqual([-1, 1, 3, 5]);
  });

  it.each([
    [0, 0, 88],
    [2, 1, 88 + 16 + 17],
    [9, 2, 88 + 48 + 34],
  ])("with %s names and %s chip lines the band is %s px high", (names, lines, px) => {
    expect(bandHeight(names, lines)).toBe(px);
  });
});

describe("what the band says", () => {
  it.each([
    [["Ada"], "In 3 of 5 chapters"],
    [["Cora", "Lune"], "Never all in one scene"],
    [["Lune"], "In no chapter"],
    [["Ada", "Bram"], "Together in 2 chapters"],
  ])("the summary for %j", (who, text) => {
    expect(bandSummary(who, bandSteps(t, who, false).featured, "chapter")).toBe(text);
  });

  it("hovers a step with its status, count and measures, and the two ends with the view's texts", () => {
    const who = ["Bram"];
    const at = bandSteps(t, who, false).together;
    expect(bandHover(t, 1, who, at, ends)).toMatchObject({
      label: "Ch 2",
      status: "In 1 scene",
      count: "2 characters",
      title: "Two",
      synopsis: "No synopsis yet",
      names: ["Bram", "Ada"],
      tension: 1,
      speed: 2,
      demand: null,
    });
    expect(bandHover(t, 2, ["Ada", "Bram"], bandSteps(t, ["Ada", "Bram"], false).together, ends).status).toBe("Not together here");
    expect(bandHover(t, -1, who, at, ends)).toMatchObject({ label: "Start", status: "Before the story begins", synopsis: "Before." });
    expect(bandHover(t, 5, who, at, ends)).toMatchObject({ label: "End", status: "End of the novel", synopsis: "After." });
  });

  it("shows six chips, or five and the rest as more, with step counts when several are chosen", () => {
    expect(bandChips(t, ["Ada"]).chips).toEqual([{ name: "Ada", steps: null }]);
    const seven = bandChips(t, ["Ada", "Bram", "C", "D", "E", "F", "G"]);
    expect(seven.chips.map((c) => c.name)).toEqual(["Ada", "Bram", "C", "D", "E"]);
    expect(seven.more).toBe(2);
    expect(seven.chips[0].steps).toBe(3);
    expect(bandChips(t, ["A", "B", "C", "D", "E", "F"]).more).toBe(0);
  });

  it("draws a line only where two steps have it", () => {
    const all = bandLines(t, [], bandSteps(t, [], false).together, [true, true, true, true, true]);
    expect(all.map((l) => l.id)).toEqual(["speed", "tension"]);
    const pair = bandSteps(t, ["Ada", "Bram"], false);
    expect(bandLines(t, ["Ada", "Bram"], pair.together, pair.shown).map((l) => l.name)).toEqual(["Tension where they meet"]);
  });
});
