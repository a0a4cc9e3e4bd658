import { describe, expect, it } from "vitest";
import { sceneRows } from "../../window/model/sceneRows";
import { testBoard, testData } from "../../window/model/testBoard";
import { chaptersWords } from "./chaptersWords";
import { developmentDossier, purposeLine } from "./developmentDossier";
import { draftProgress, progressMessage } from "./draftProgress";
import { locationUsage, shortPlaceName } from "./locationUsage";
import { storyChronology } from "./storyChronology";

describe("chaptersWords", () => {
  it("lists one row per scene without chapters and names an unwritten act", () => {
    const c = chaptersWords(
      testData([{ title: "A", words: 30 }, { title: "B", words: 10 }, { title: "C" }], { actMarkers: [2], targetWordCount: 100 }),
    );
    expect(c.byChapter).toBe(false);
    expect(c.chapters.map((r) => [r.name, r.words])).toEqual([
      ["A", 30],
      ["B", 10],
      ["C", 0],
    ]);
    expect(c.insights.map((i) => i.lead)).toEqual(["Longest scene:", "Act II is unwritten.", "Average written scene is 20 words."]);
    expect(c.insights[1].text).toBe("60 remain against target.");
  });
});

describe("locationUsage", () => {
  it("groups by trimmed place, most scenes first, with single-use places and unassigned scenes", () => {
    const u = locationUsage(sceneRows(testBoard([{ loc: "Dock " }, { loc: "Dock" }, { loc: "The Mill" }, {}])));
    expect(u.groups.map((g) => [g.name, g.scenes.length])).toEqual([
      ["Dock", 2],
      ["The Mill", 1],
      ["Unspecified", 1],
    ]);
    expect(u.singleUse.map((g) => shortPlaceName(g.name))).toEqual(["Mill"]);
    expect(u.insights.map((i) => i.kind)).toEqual(["info", "good", "warning"]);
    expect(u.insights[2].lead).toBe("1 scene has no location set.");
  });
});

describe("storyChronology", () => {
  it("reads two scenes 3 days apart, reversed in date, as non-linear", () => {
    const c = storyChronology(
      testBoard([
        { title: "Late", date: "2024-05-04" },
        { title: "Early", date: "2024-05-01" },
      ]),
      sceneRows(
        testBoard([
          { title: "Late", date: "2024-05-04" },
          { title: "Early", date: "2024-05-01" },
        ]),
      ),
    );
    expect([c?.linear, c?.span, c?.gap?.days]).toEqual([false, 3, 3]);
    expect(c?.insights[2].lead).toBe("Largest jump: 3 days");
  });

  it("ignores dates that do not parse and needs two readable ones", () => {
    const b = testBoard([{ date: "someday" }, { date: "2024-02-30" }, { date: "2024-01-01" }]);
    expect(storyChronology(b, sceneRows(b))).toBeNull();
  });
});

describe("draftProgress", () => {
  const history = (days: Record<string, number>) => ({ wordHistory: days, targetWordCount: 10_000 });

  it.each([
    [
      {},
      "Set a target word count and deadline (in the writing goals) to track burn-up here. Draft progress builds up once there are at least two days of writing history.",
    ],
    [
      { wordHistory: { "2024-01-01": 5 }, targetWordCount: 10 },
      "Draft progress builds up once there are at least two days of writing history.",
    ],
    [
      { wordHistory: { "2024-01-01": 5, "2024-01-02": 9 } },
      "Set a target word count and deadline (in the writing goals) to track burn-up here. ",
    ],
  ])("explains what is missing (%#)", (extra, message) => expect(progressMessage(testBoard([], extra))).toBe(message));

  it("projects the finish from the seven-day pace against the deadline", () => {
    const p = draftProgress(testBoard([], { ...history({ "2024-01-01": 1000, "2024-01-03": 2000 }), targetDeadline: "2024-01-13" }));
    expect(p).toMatchObject({ pace: 500, remaining: 8000, daysLeft: 10, paceFloor: 800, daysNeeded: 16, margin: -6 });
  });

  it("has no projection at a pace of 0", () => {
    const p = draftProgress(testBoard([], history({ "2024-01-01": 1000, "2024-01-02": 1000 })));
    expect([p?.pace, p?.projected, p?.margin]).toEqual([0, null, null]);
  });
});

describe("developmentDossier", () => {
  it("orders the cast by scenes, then by motivations, labels the entries and keeps a profile-only character", () => {
    const data = {
      ...testData([
        { title: "A", chars: ["Ann", "Ben"], pov: "Ann" },
        { title: "B", chars: ["Ann"], purpose: { goal: "Flee", outcome: "Caught" } },
      ]),
      profiles: {
        Ben: [{ type: "fear", text: "Deep water" }],
        Cy: [
          { type: "facing-lie", text: "He was never owed anything" },
          { type: "custom", text: "Keeps bees" },
        ],
      },
    };
    const d = developmentDossier(data);
    expect(d.characters.map((c) => [c.name, c.scenes, c.pov])).toEqual([
      ["Ann", 2, 1],
      ["Ben", 1, 0],
      ["Cy", 0, 0],
    ]);
    expect(d.characters[2].motivations).toEqual([
      { label: "Facing the Lie", text: "He was never owed anything" },
      { label: "custom", text: "Keeps bees" },
    ]);
    expect(purposeLine(d.outline[1])).toBe("Goal: Flee  ·  Outcome: Caught");
  });
});
