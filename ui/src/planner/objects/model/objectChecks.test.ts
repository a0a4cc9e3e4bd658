import { describe, expect, it } from "vitest";
import { custodySpans } from "./custody";
import { mentionNames, mentions, scanObjectMentions } from "./objectMentions";
import { countChecks, objectChecks, type SceneFacts } from "./objectChecks";
import { boardFrame, longGap, orderObjects } from "./objectPlaces";
import { sceneBoard, taggedObject } from "./testObjects";
import type { ObjectStep } from "./objectRecord";

describe("mentions", () => {
  it.each([
    ["a name with The is found without it", { name: "The Brass Key", aka: [] }, "She lifts the brass key.", true],
    ["whole words only", { name: "Ring", aka: [] }, "The bell is ringing.", false],
    ["any case", { name: "Ring", aka: [] }, "A RING glints", true],
    ["an other name", { name: "Ring", aka: ["the Band"] }, "her band of gold", true],
    ["a name under three characters after its article is never searched", { name: "An Ox", aka: [] }, "an ox", false],
    ["brackets are matched as written", { name: "Key (old)", aka: [] }, "the key (old) turns", true],
    ["brackets never match other text", { name: "Key (old)", aka: [] }, "Key old", false],
    ["a plus sign neither throws nor matches", { name: "A++", aka: [] }, "AAA and a++", true],
    ["a plus sign is not a repeat", { name: "A++", aka: [] }, "AAA", false],
  ])("%s", (_label, o, text, found) => {
    expect(mentions(text, o)).toBe(found);
  });

  it("keeps names of three characters or more, articles stripped, once", () => {
    expect(mentionNames({ name: " the Map ", aka: ["A+", "map", "an Urn"] })).toEqual(["Map", "Urn"]);
  });

  it("scans scene cards the object is not tagged on, most matches first", () => {
    const board = sceneBoard(4, [], {
      titles: ["The key", "A letter", "key and letter", "nothing"],
      slotStacks: [null, [-1], null, null],
      stackUids: [null, ["s1"], null, null],
      stackTitles: [null, ["the KEY again"], null, null],
    });
    const key = taggedObject("Key", ["u0"]);
    const letter = taggedObject("Letter", []);
    expect(scanObjectMentions(board, [letter, key])).toEqual([
      {
        id: "obj-Key",
        name: "Key",
        matches: [
          { slotIdx: 1, stackIdx: 0, uid: "s1" },
          { slotIdx: 2, stackIdx: null, uid: "u2" },
        ],
      },
      {
        id: "obj-Letter",
        name: "Letter",
        matches: [
          { slotIdx: 1, stackIdx: null, uid: "u1" },
          { slotIdx: 2, stackIdx: null, uid: "u2" },
        ],
      },
    ]);
  });
});

describe("the long gap", () => {
  it.each([
    [30, 2, 7],
    [12, 0, 5],
    [0, 0, 5],
    [41, 0, 11],
  ])("%i positions, %i empty: %i", (n, empty, gap) => {
    expect(longGap(n, empty)).toBe(gap);
  });

  it("counts a board's positions outside Orphan Scenes", () => {
    const board = sceneBoard(34, [5, 9], { chapterTitles: [...Array(32).fill(null), "Orphan Scenes", null] });
    const frame = boardFrame(board);
    expect([frame.slots.length, frame.empty.filter(Boolean).length]).toEqual([32, 2]);
  });
});

type Steps = Record<string, Partial<ObjectStep>>;
const step = (event: ObjectStep["event"], holder: string | null = null) => ({ event, holder });

describe("custody", () => {
  it.each([
    [
      "one holder to the last scene",
      [
        { column: 1, ...step(null, "Mara") },
        { column: 4, ...step(null) },
      ],
      [{ holder: "Mara", from: 1, to: 4 }],
    ],
    [
      "a new holder ends the span just before",
      [
        { column: 0, ...step("carried", "Mara") },
        { column: 3, ...step("given", "Ren") },
        { column: 5, ...step(null) },
      ],
      [
        { holder: "Mara", from: 0, to: 2 },
        { holder: "Ren", from: 3, to: 5 },
      ],
    ],
    [
      "lost ends the span where it happens",
      [
        { column: 0, ...step(null, "Mara") },
        { column: 2, ...step("lost") },
        { column: 6, ...step(null) },
      ],
      [{ holder: "Mara", from: 0, to: 2 }],
    ],
    [
      "a change in the next scene never ends before the start",
      [
        { column: 2, ...step(null, "Mara") },
        { column: 2, ...step(null, "Ren") },
      ],
      [
        { holder: "Mara", from: 2, to: 2 },
        { holder: "Ren", from: 2, to: 2 },
      ],
    ],
    ["no holder, no span", [{ column: 0, ...step("appears") }], []],
  ])("%s", (_label, steps, spans) => {
    expect(custodySpans(steps)).toEqual(spans);
  });
});

const facts = (over: Partial<SceneFacts>): SceneFacts => ({
  characters: [],
  location: null,
  clock: null,
  day: null,
  dayTime: null,
  track: null,
  ...over,
});

describe("the checks", () => {
  const board = sceneBoard(12);
  const frame = boardFrame(board);
  const run = (
    steps: Record<string, Partial<ObjectStep>>,
    more: Parameters<typeof taggedObject>[3] = {},
    factMap = new Map<string, SceneFacts>(),
    plants = [],
  ) => {
    const uids = Object.keys(steps);
    return objectChecks({ objects: [taggedObject("Key", uids, steps, more)], frame, facts: factMap, plants });
  };
  const ids = (findings: ReturnType<typeof run>) => findings.map((f) => `${f.check}@${f.uid}`);

  it.each([
    [
      "lost, then carried by someone with nothing finding it",
      { u3: { event: "lost" }, u5: { event: "carried", holder: "Ren" }, u6: { holder: "Ren" } },
      ["afterLost@u5"],
    ],
    ["lost, then found", { u3: { event: "lost" }, u5: { event: "found", holder: "Ren" } }, []],
    ["destroyed, then only mentioned", { u3: { event: "destroyed" }, u5: { event: "mentioned" } }, []],
    ["destroyed, then appears", { u3: { event: "destroyed" }, u5: { event: null } }, ["afterLost@u5"]],
    ["lost, then seen with no holder and no event", { u3: { event: "lost" }, u5: { event: null, note: "on the floor" } }, []],
    ["a second holder with no hand-over", { u1: { holder: "Mara" }, u2: { event: "used", holder: "Ren" } }, ["twoHolders@u2"]],
    [
      "a hand-over that is shown",
      { u1: { holder: "Mara" }, u2: { event: "given", holder: "Ren" }, u3: { event: "stolen", holder: "Ivo" } },
      [],
    ],
  ])("%s", (_label, steps, expected) => {
    expect(ids(run(steps as Steps))).toEqual(expected);
  });

  it("a holder using it away from the scene, only when the scene lists characters", () => {
    const factMap = new Map([
      ["u1", facts({ characters: ["Ren"] })],
      ["u2", facts({})],
    ]);
    expect(ids(run({ u1: { event: "used", holder: "Mara" }, u2: { event: "worn", holder: "Mara" } }, {}, factMap))).toEqual([
      "holderAway@u1",
    ]);
  });

  it("two places at one clock time, or at one day time on two tracks", () => {
    const factMap = new Map([
      ["u1", facts({ location: "Dock", clock: "2024-03-05|09:00", dayTime: "1|morning", track: 0 })],
      ["u2", facts({ location: "Mill", clock: "2024-03-05|09:00" })],
      ["u3", facts({ location: "Keep", dayTime: "1|morning", track: 0 })],
      ["u4", facts({ location: "Keep", dayTime: "1|morning", track: 1 })],
    ]);
    expect(ids(run({ u1: {}, u2: {}, u3: {}, u4: {} }, {}, factMap))).toEqual(["twoPlaces@u2", "twoPlaces@u4"]);
  });

  it("a linked plant planted or paid off off the object's scenes", () => {
    const plants = [
      { id: "p1", name: "", cardUid: "u4", endCardUid: "u1" },
      { id: "p2", name: "Other", cardUid: "u5", endCardUid: null },
    ];
    const out = run({ u1: {} }, { plantIds: ["p1"] }, new Map(), plants as never);
    expect(out.map((f) => f.text)).toEqual(["Untitled plant is planted in scene 05, which is not one of the object's scenes"]);
  });

  it.each([
    ["used first with scenes before it", { u3: { event: "used" } }, ["beforeSetUp@u3"]],
    ["used first in the first scene", { u0: { event: "used" } }, []],
    ["shown and never acted on", { u1: {}, u2: { event: "carried", holder: "Mara" } }, ["neverUsed@u2"]],
    ["missing for five scenes while not lost", { u0: { event: "used" }, u6: {} }, ["longGap@u6"]],
    ["a long gap while lost says nothing", { u0: { event: "lost" }, u6: { event: "found" } }, []],
  ])("key objects: %s", (_label, steps, expected) => {
    expect(ids(run(steps as Steps, { tier: "key" }))).toEqual(expected);
  });

  it("a supporting object is never held to the key objects' checks", () => {
    expect(run({ u3: { event: "used" }, u9: {} })).toEqual([]);
  });

  it("counts every check", () => {
    const counts = countChecks(run({ u3: { event: "lost" }, u5: { holder: "Ren" } }));
    expect(Object.values(counts).reduce((a, b) => a + b, 0)).toBe(1);
    expect(counts.afterLost).toBe(1);
  });
});

describe("the order of objects", () => {
  it("by tier, then scenes on the board, then name", () => {
    const frame = boardFrame(sceneBoard(4));
    const list = [
      taggedObject("Bell", ["u0"]),
      taggedObject("Axe", ["u0"]),
      taggedObject("Coin", ["u0", "u1"]),
      taggedObject("Deed", [], {}, { tier: "key" }),
    ];
    expect(orderObjects(list, frame).map((o) => o.name)).toEqual(["Deed", "Coin", "Axe", "Bell"]);
  });
});

describe("custody by story day", () => {
  it("puts scenes in their day's column and leaves out those without a day", async () => {
    const { custodySteps, offersDays, storyDayColumns } = await import("./custodyColumns");
    const frame = boardFrame(sceneBoard(4));
    const places = [0, 1, 2, 3].map((i) => ({
      uid: `u${i}`,
      slot: i,
      stack: null,
      column: i,
      step: { note: "", color: null, event: null, holder: `H${i}` },
    }));
    const factMap = new Map([
      ["u0", facts({ day: 3 })],
      ["u1", facts({ day: 1 })],
      ["u2", facts({ day: null })],
      ["u3", facts({ day: 3 })],
    ]);
    const days = storyDayColumns(places, factMap);
    expect(custodySteps(places, "days", factMap, days).map((s) => [s.column, s.holder])).toEqual([
      [0, "H1"],
      [1, "H0"],
      [1, "H3"],
    ]);
    expect(offersDays(factMap)).toBe(true);
    expect(offersDays(new Map([["u0", facts({ day: 2 })]]))).toBe(false);
    expect(frame.slots).toHaveLength(4);
  });
});

describe("the Library's board and track filters", () => {
  it("finds objects by the board and the track their cards stand on", async () => {
    const { boardUids, inTrack, onBoard, trackChoices } = await import("./libraryScopes");
    const board = sceneBoard(4, [], { chapterTitles: [null, null, "Part Two", null], stackUids: [null, ["s1"], null, null] });
    const frame = boardFrame(board);
    const tracks = trackChoices(board);
    expect(tracks.map((t) => t.title)).toEqual(["Main Track", "Part Two"]);
    const stacked = taggedObject("Key", ["s1"]);
    const late = taggedObject("Map", ["u3"]);
    expect([
      inTrack(stacked, frame, tracks[0].slots),
      inTrack(late, frame, tracks[0].slots),
      inTrack(late, frame, tracks[1].slots),
    ]).toEqual([true, false, true]);
    expect([onBoard(stacked, boardUids(board)), onBoard(taggedObject("Elsewhere", ["x9"]), boardUids(board))]).toEqual([true, false]);
  });
});
