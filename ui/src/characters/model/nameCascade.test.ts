import { describe, expect, it } from "vitest";
import type { Board } from "../../planner/model";
import { NAME_FIELDS } from "./nameFields";
import { nameClash, removeName, renameName, type NameScope } from "./nameCascade";

// Every place the character records and the cards hold a character's name, and a location's.
const CHARACTER_PLACES = [
  "sceneChars",
  "stackChars",
  "slotPovChars",
  "stackPovChars",
  "slotCharMotivations",
  "stickyNotes.chars",
  "charProfiles",
  "charFacts",
  "charBackstory",
  "charBios",
  "charNotes",
  "charColors",
  "charPhotos",
  "charRefPhotos",
  "extraChars",
  "charPillOrder",
  "charOrder.zones.main",
  "charOrder.zones.secondary",
  "charOrder.zones.extras",
  "charOrder.protagonists",
  "charRelTree.charTitles",
  "charRelTree.nodePositions",
  "charRelTree.relationships",
  "charRelTree.clusters",
  "cmmState.groups",
  "cmmState.links",
  "cmmState.focusItems",
  "storyQuestions.charNames",
  "plantPayoffs.charNames",
  "knowledgeItems.charNames",
  "knowledgeItems.knownBy",
  "knowledgeItems.inTheDark",
  "objects.steps.holder",
];
const LOCATION_PLACES = [
  "slotLocations",
  "stackLocations",
  "stickyNotes.locations",
  "extraLocations",
  "locationProfiles",
  "locationMap.places",
  "locationMap.routes",
  "locationMap.notRoutes",
];

/** A board naming "Mara" and "Dock" in every board field that holds names, beside "Ren" and "Mill". */
function namedBoard(id: string): Board {
  return {
    id,
    name: id,
    slotIds: [-1, -1],
    sceneChars: [["Mara", "Ren"], null],
    stackChars: [[["Mara"], ["Ren"]], null],
    slotPovChars: ["Mara", "Ren"],
    stackPovChars: [["Mara", null], null],
    slotCharMotivations: [{ Mara: [{ id: "m1", type: "what", text: "home" }] }, { Ren: [] }],
    stickyNotes: [{ id: "n1", chars: ["Mara", "Ren"], locations: ["Dock"] }],
    slotLocations: ["Dock", "Mill"],
    stackLocations: [["Dock", "Mill"], null],
  };
}

function namedScope(): NameScope {
  const entry = [{ id: "e1", type: "what", text: "to leave" }];
  return {
    boards: [namedBoard("b1"), namedBoard("b2"), { id: "b3", name: "b3", slotIds: [-1], sceneChars: [["Ren"]] }],
    records: {
      charProfiles: { Mara: entry, Ren: entry },
      charFacts: { Mara: entry },
      charBackstory: { Mara: entry },
      charBios: { Mara: { age: "30" } },
      charNotes: { Mara: "notes" },
      charColors: { Mara: "#123456" },
      charPhotos: { Mara: "data:image/webp;base64,AA" },
      charRefPhotos: { Mara: ["data:image/webp;base64,AB"] },
      extraChars: ["Mara", "Ren"],
      charPillOrder: ["Mara"],
      charOrder: { mode: "manual", zones: { main: ["Mara"], secondary: ["Mara"], extras: ["Mara"] }, protagonists: ["Mara", "Ren"] },
      charRelTree: {
        charTitles: { Mara: "the pilot" },
        nodePositions: { Mara: { x: 1, y: 2 } },
        relationships: [{ id: "r1", chars: ["Mara", "Ren", "Ivo"] }],
        clusters: [{ id: "c1", chars: ["Mara"] }],
      },
      cmmState: {
        groups: [{ id: "g1", chars: ["Mara", "Ren"] }],
        links: [{ id: "l1", entries: [{ char: "Mara" }, { char: "Ren" }, { char: "Ivo" }] }],
        focusItems: [{ id: "f1", focalChar: "Ren", responses: [{ char: "Mara" }, { char: "Ivo" }] }],
      },
      storyQuestions: [{ id: "sq-1", charNames: ["Mara"] }],
      plantPayoffs: [{ id: "pp-1", charNames: ["Mara"] }],
      knowledgeItems: [{ id: "kn-1", charNames: ["Mara"], knownBy: ["Mara"], inTheDark: ["Mara"] }],
      objects: [{ id: "obj-1", name: "Key", steps: { u1: { note: "", color: null, event: "carried", holder: "Mara" } } }],
      extraLocations: ["Dock"],
      locationProfiles: { Dock: { notes: "", photo: null, entries: [] } },
      locationMap: { places: { Dock: { x: 1 } }, routes: [{ a: "Dock", b: "Keep" }], notRoutes: [["Dock", "Keep"]] },
    },
  };
}

/** True when `name` stands anywhere in the value, as a text or a key. */
function holds(value: unknown, name: string): boolean {
  if (value === name) return true;
  if (Array.isArray(value)) return value.some((v) => holds(v, name));
  if (value && typeof value === "object") return Object.entries(value).some(([k, v]) => k === name || holds(v, name));
  return false;
}

const applied = (scope: NameScope, change: { boards: Board[]; records: Record<string, unknown> }) => ({
  boards: change.boards,
  records: { ...scope.records, ...change.records },
});

describe("the name table", () => {
  it.each([
    ["character", CHARACTER_PLACES],
    ["location", LOCATION_PLACES],
  ] as const)("has a row for every place a %s's name is held", (kind, places) => {
    expect(
      NAME_FIELDS.filter((f) => f.kind === kind)
        .map((f) => f.id)
        .sort(),
    ).toEqual([...places].sort());
  });
});

describe("renaming and removing everywhere", () => {
  it.each([
    ["character", "Mara", "Nell"],
    ["location", "Dock", "Harbour"],
  ] as const)("a %s rename leaves the old name nowhere and the new one in its places", (kind, old, next) => {
    const scope = namedScope();
    const outcome = renameName(kind, scope, old, ` ${next} `, []);
    if (outcome.kind !== "renamed") throw new Error(outcome.kind);
    const after = applied(scope, outcome.change);
    expect(holds(after, old)).toBe(false);
    expect(holds(after.boards[0], next)).toBe(true);
    expect(outcome.change.changedBoards).toEqual(["b1", "b2"]);
    expect(outcome.change.boards[2]).toBe(scope.boards[2]);
  });

  it.each([
    ["character", "Mara"],
    ["location", "Dock"],
  ] as const)("a %s removal leaves the name nowhere and the other names where they were", (kind, name) => {
    const scope = namedScope();
    const after = applied(scope, removeName(kind, scope, name));
    expect(holds(after, name)).toBe(false);
    expect(holds(after, kind === "character" ? "Ren" : "Mill")).toBe(true);
  });

  it("removal empties a card's cast to null, a POV to null and motivations without characters to null", () => {
    const b = removeName("character", namedScope(), "Mara").boards[0];
    expect(b.sceneChars).toEqual([["Ren"], null]);
    expect(b.stackChars).toEqual([[null, ["Ren"]], null]);
    expect(b.slotPovChars).toEqual([null, "Ren"]);
    expect(b.slotCharMotivations).toEqual([null, { Ren: [] }]);
  });
});

describe("rename refusals and case", () => {
  const scope = namedScope();
  it.each([
    ["onto another's name in another case", "Ren", "mara", ["Mara", "Ren"], { kind: "clash", name: "Mara" }],
    ["onto its own name with spaces", "Mara", "  Mara ", ["Mara"], { kind: "unchanged" }],
    ["to an empty name", "Mara", "   ", ["Mara"], { kind: "unchanged" }],
  ] as const)("%s", (_label, old, next, known, expected) => {
    expect(renameName("character", scope, old, next, known)).toEqual(expected);
  });

  it("a change of case alone goes ahead", () => {
    const outcome = renameName("character", scope, "Mara", "MARA", ["Mara", "Ren"]);
    expect(outcome.kind).toBe("renamed");
    if (outcome.kind === "renamed") expect(outcome.change.records.charColors).toEqual({ MARA: "#123456" });
  });

  it("nameClash skips the old name", () => {
    expect(nameClash("ann", "Ann", ["Ann"])).toBeNull();
    expect(nameClash("ann", "Bo", ["Ann"])).toBe("Ann");
  });
});

describe("the rules of relationships, links, perceptions and routes", () => {
  const run = (records: Record<string, unknown>, kind: "character" | "location", name: string, to: string | null) => {
    const scope: NameScope = { boards: [], records };
    if (to === null) return removeName(kind, scope, name).records;
    const outcome = renameName(kind, scope, name, to, []);
    return outcome.kind === "renamed" ? outcome.change.records : {};
  };

  it.each([
    [
      "a rename rewrites every holder of the old name",
      "Nell",
      {
        u1: { note: "", color: null, event: "carried", holder: "Nell" },
        u2: { note: "", color: null, event: null, holder: "Ren" },
        u3: { note: "hid it", color: null, event: null, holder: "Nell" },
      },
    ],
    [
      "a removal clears the holder and drops a step left saying nothing",
      null,
      {
        u1: { note: "", color: null, event: "carried", holder: null },
        u2: { note: "", color: null, event: null, holder: "Ren" },
        u3: { note: "hid it", color: null, event: null, holder: null },
      },
    ],
  ])("story objects' steps: %s", (_label, to, steps) => {
    const objects = [
      {
        id: "obj-1",
        name: "Key",
        steps: {
          u1: { note: "", color: null, event: "carried", holder: "Mara" },
          u2: { note: "", color: null, event: null, holder: "Ren" },
          u3: { note: "hid it", color: null, event: null, holder: "Mara" },
          u4: { note: "", color: null, event: "appears", holder: "Mara" },
        },
      },
    ];
    const expected = to === null ? steps : { ...steps, u4: { note: "", color: null, event: "appears", holder: "Nell" } };
    expect(run({ objects }, "character", "Mara", to).objects).toEqual([{ id: "obj-1", name: "Key", steps: expected }]);
  });

  it("removal drops a relationship with the name at an end, keeps a group left with two, and one with both ends", () => {
    const relationships = [
      { id: "end", charA: "Mara", charB: "Ren" },
      { id: "group", chars: ["Mara", "Ren", "Ivo"] },
      { id: "pair", chars: ["Mara", "Ren"] },
      { id: "ends", chars: ["Mara", "Ren"], charA: "Ren", charB: "Ivo" },
    ];
    const out = run({ charRelTree: { relationships, clusters: [{ id: "c", chars: ["Mara"] }] } }, "character", "Mara", null);
    expect(out.charRelTree).toEqual({
      relationships: [
        { id: "group", chars: ["Ren", "Ivo"] },
        { id: "ends", chars: ["Ren"], charA: "Ren", charB: "Ivo" },
      ],
      clusters: [{ id: "c", chars: [] }],
    });
  });

  it("removal drops matrix links at an end or left with one entry, keeps links without entries, and the name's perceptions", () => {
    const cmmState = {
      links: [
        { id: "end", charA: "Mara", charB: "Ren" },
        { id: "three", entries: [{ char: "Mara" }, { char: "Ren" }, { char: "Ivo" }] },
        { id: "two", entries: [{ char: "Mara" }, { char: "Ren" }] },
        { id: "bare", charA: "Ren", charB: "Ivo" },
      ],
      focusItems: [
        { id: "hers", focalChar: "Mara", responses: [] },
        { id: "his", focalChar: "Ren", responses: [{ char: "Mara" }, { char: "Ivo" }] },
      ],
    };
    expect(run({ cmmState }, "character", "Mara", null).cmmState).toEqual({
      links: [
        { id: "three", entries: [{ char: "Ren" }, { char: "Ivo" }] },
        { id: "bare", charA: "Ren", charB: "Ivo" },
      ],
      focusItems: [{ id: "his", focalChar: "Ren", responses: [{ char: "Ivo" }] }],
    });
  });

  it("renaming one end of a route onto the other drops the route and the not-a-route pair; a place under the new name keeps its own", () => {
    const locationMap = {
      places: { Dock: { x: 1 }, Harbour: { x: 9 } },
      routes: [
        { a: "Dock", b: "Harbour" },
        { a: "Keep", b: "Dock" },
      ],
      notRoutes: [
        ["Dock", "Harbour"],
        ["Dock", "Keep"],
      ],
    };
    expect(run({ locationMap }, "location", "Dock", "Harbour").locationMap).toEqual({
      places: { Harbour: { x: 9 } },
      routes: [{ a: "Keep", b: "Harbour" }],
      notRoutes: [["Harbour", "Keep"]],
    });
  });

  it("removing a location drops every route and pair that touches it", () => {
    const locationMap = {
      places: { Dock: {} },
      routes: [
        { a: "Keep", b: "Dock" },
        { a: "Keep", b: "Mill" },
      ],
      notRoutes: [["Dock", "Mill"]],
    };
    expect(run({ locationMap }, "location", "Dock", null).locationMap).toEqual({
      places: {},
      routes: [{ a: "Keep", b: "Mill" }],
      notRoutes: [],
    });
  });
});
