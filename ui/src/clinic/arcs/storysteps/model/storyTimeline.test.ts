import { describe, expect, it } from "vitest";
import { CHAPTER_HEADER, NOTE_LIST, PHOTO_CARD, TIME_CRAFT } from "../../../../planner/model";
import { boardStoryTimeline } from "./boardTimeline";
import { isStoryStepCard, joinPlaceLabel, orphanSlots } from "./storyStepCards";
import { appeared, met, present, together } from "./stepQueries";
import { stepBoard } from "./testBoard";

describe("story-step cards", () => {
  it.each([
    [-1, true],
    [CHAPTER_HEADER, false],
    [TIME_CRAFT, false],
    [NOTE_LIST, false],
    [PHOTO_CARD, true],
    [-5, true],
    [42, true],
    [-100007, true],
    [null, false],
  ])("kind %s counts: %s", (kind, counts) => {
    expect(isStoryStepCard(kind)).toBe(counts);
  });

  it.each([
    ["no Orphan Scenes title", ["Track 1", null, null], []],
    ["the title and the untitled slots after it", ["Track 1", null, "Orphan Scenes", null, null], [2, 3, 4]],
    ["up to the next titled slot", ["Orphan Scenes", null, "Later", null], [0, 1]],
    ["no titles at all", undefined, []],
  ])("Orphan Scenes slots with %s", (_, titles, slots) => {
    expect([...orphanSlots(titles as (string | null)[] | undefined)]).toEqual(slots);
  });

  it.each([
    ["Ch 2.1", "Scene 04", false, "Ch 2.1 · Scene 04"],
    ["Ch 2.1", "Scene 04", true, "2.1 · Scene 04"],
    [null, "Scene 04", false, "Scene 04"],
  ])("joins %s and %s (bare %s)", (chapter, scene, bare, label) => {
    expect(joinPlaceLabel(chapter, scene, bare)).toBe(label);
  });
});

describe("the story-step timeline", () => {
  it("gives one step per story-step card, labelled by scene, on a board without chapters", () => {
    const t = boardStoryTimeline(
      stepBoard([
        { title: "Dark", chars: ["Ada"] },
        { kind: NOTE_LIST, title: "List" },
        { title: "Rocks", chars: ["Dov"], stack: [{ title: "Beat", chars: ["Edda"] }] },
        { title: "Research", research: true },
        { title: "Spare", track: "Orphan Scenes" },
      ]),
    );
    expect(t.kind).toBe("scenes");
    expect(t.steps.map((s) => [s.label, s.title])).toEqual([
      ["Scene 01a", "Dark"],
      ["Scene 03a", "Rocks"],
      ["Scene 03a.1", "Beat"],
    ]);
  });

  it("walks the chapters that hold a card, with their story-step cards in reading order", () => {
    const t = boardStoryTimeline(
      stepBoard([
        { chapter: "Arrival", title: "Dark", chars: ["Ada", "Bram"], swt: { t: 5, s: "Static" } },
        { chapter: "Arrival", kind: NOTE_LIST, chars: ["Zed"] },
        { chapter: "Storm", kind: PHOTO_CARD, chars: ["Cora"], swt: { t: 2 } },
        { chapter: "Arrival", title: "Rocks", chars: ["Bram", "Cora"], swt: { t: 3 } },
        { title: "Untagged", chars: ["Lune"] },
      ]),
    );
    expect(t.kind).toBe("chapters");
    expect(t.steps.map((s) => [s.label, s.title, s.span, s.chars])).toEqual([
      ["Ch 1", "Arrival", 2, ["Ada", "Bram", "Cora"]],
      ["Ch 2", "Storm", 1, ["Cora"]],
    ]);
    expect(t.steps[0].tension).toBe(2.5);
    expect(t.steps[0].speed).toBe(2);
    expect(t.steps[0].demand).toBeNull();
    expect(t.steps[0].pairs.sort()).toEqual(["Ada|||Bram", "Bram|||Cora"]);
    expect(t.firstStep.get("Cora")).toBe(0);
    expect(t.firstMeet.get("Ada|||Cora")).toBeUndefined();
  });

  it("follows the cards' locations in the location version", () => {
    const board = stepBoard([
      { chapter: "One", location: "Lighthouse", chars: ["Ada"], stack: [{ location: "Harbour" }, { location: "Lighthouse" }] },
      { chapter: "Two", chars: ["Bram"] },
      { chapter: "Two", location: "Inn" },
    ]);
    const t = boardStoryTimeline(board, "locations");
    expect(t.steps.map((s) => s.chars)).toEqual([["Lighthouse", "Harbour"], ["Inn"]]);
    expect(t.firstStep.get("Inn")).toBe(1);
  });

  it("reads act names from the act markers and labels, and stages from the structure labels", () => {
    const board = stepBoard([{ chars: ["A"] }, { chars: ["B"] }, { chars: ["C"] }], {
      actMarkers: [1, 2],
      actLabels: ["Setup", "", "Ending"],
      structureMarkers: [2],
      structureLabels: ["Call", "Return"],
    });
    expect(boardStoryTimeline(board).steps.map((s) => [s.act, s.stage])).toEqual([
      ["Setup", "Call"],
      ["Act 2", "Call"],
      ["Ending", "Return"],
    ]);
    expect(boardStoryTimeline(stepBoard([{ chars: ["A"] }])).steps[0].act).toBe("");
  });
});

describe("questions at a step", () => {
  // Chapter One: Ada and Bram on one card; Two: Cora alone; Three: Ada with Cora, Bram on another card.
  const t = boardStoryTimeline(
    stepBoard([
      { chapter: "One", chars: ["Ada", "Bram"], swt: { t: 5 } },
      { chapter: "Two", chars: ["Cora"] },
      { chapter: "Three", chars: ["Ada", "Cora"], swt: { t: 2 } },
      { chapter: "Three", chars: ["Bram"] },
    ]),
  );

  it.each([
    ["before the story everyone has appeared", -1, "Cora", true, false],
    ["Cora has not appeared at step 0", 0, "Cora", false, false],
    ["Cora appears and is there at step 1", 1, "Cora", true, true],
    ["Ada has appeared but is away at step 1", 1, "Ada", true, false],
    ["after the end Ada has appeared and is nowhere", 3, "Ada", true, false],
    ["a name never tagged never appears", 2, "Zed", false, false],
  ])("%s", (_, at, name, wasSeen, isHere) => {
    expect(appeared(t, at, name)).toBe(wasSeen);
    expect(present(t, at, name)).toBe(isHere);
  });

  it.each([
    [-1, "Ada", "Cora", true],
    [1, "Ada", "Cora", false],
    [2, "Cora", "Ada", true],
    [2, "Bram", "Cora", false],
  ])("at step %s, %s and %s have met: %s", (at, a, b, yes) => {
    expect(met(t, at, a, b)).toBe(yes);
  });

  it("says where names share a card, how many cards and their mean tension", () => {
    expect(together(t, ["Ada"])).toEqual([
      { together: true, cards: 1, tension: 3 },
      { together: false, cards: 0, tension: null },
      { together: true, cards: 1, tension: 1 },
    ]);
    expect(together(t, ["Ada", "Bram"]).map((x) => x.together)).toEqual([true, false, false]);
    expect(together(t, []).some((x) => x.together)).toBe(false);
  });
});
