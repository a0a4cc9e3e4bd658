import { describe, expect, it } from "vitest";
import { checkDashboardMessage, checkPlannerMessage, type BoardLimits } from "./channelMessages";
import { charactersFeed, type CharactersSource } from "./characterMessages";

// Three slots, two stack cards under slot 1; the cast is Ann and Ben.
const limits: BoardLimits = {
  slots: 3,
  stackLength: (slot) => (slot === 1 ? 2 : 0),
  hasUid: (uid) => ["a", "b"].includes(uid),
  hasCharacter: (name) => name === "Ann" || name === "Ben",
  hasLocation: () => false,
};

const fact = { id: "f1", category: "skill", text: "Reads charts", sceneRefs: [0, 1], sceneRefStacks: [null, 1], sceneRefUids: ["a", null] };
const photo = "data:image/webp;base64,UklGRhIAAABXRUJQVlA4TAYAAAAvAAAAAAfQ//73v/+BiOh/AAA=";
const order = { mode: "manual", zones: { main: ["Ann"], secondary: [], extras: ["Ben"] }, protagonists: ["Ann"] };

describe("the Character Engine's edits the planner takes from the Dashboard", () => {
  it.each([
    ["facts with their scene links", { type: "char-facts", name: "Ann", entries: [fact] }],
    ["an emptied backstory", { type: "char-backstory", name: "Ben", entries: [] }],
    ["a bio", { type: "char-bio", name: "Ann", bio: { age: "34", gender: "woman" } }],
    ["a rename", { type: "char-rename", name: "Ann", next: "Anna" }],
    ["the cast order", { type: "char-order", order }],
    ["the pill order", { type: "char-pills", order: ["Ben", "Ann"] }],
    ["a slot's scene opened", { type: "char-open-scene", slot: 2, stack: null }],
    ["a stack card's scene opened", { type: "char-open-scene", slot: 1, stack: 1 }],
  ])("keeps %s", (_name, raw) => {
    expect(checkDashboardMessage(raw, limits)).toEqual(raw);
  });

  it.each([
    ["a new name trimmed", { type: "char-rename", name: "Ann", next: "  Anna " }, { type: "char-rename", name: "Ann", next: "Anna" }],
    ["a scene without its stack", { type: "char-open-scene", slot: 0 }, { type: "char-open-scene", slot: 0, stack: null }],
    [
      "an order without protagonists or empty zones",
      { type: "char-order", order: { mode: "alpha", zones: {} } },
      {
        type: "char-order",
        order: { mode: "alpha", zones: { main: [], secondary: [], extras: [] } },
      },
    ],
  ])("reads %s", (_name, raw, expected) => {
    expect(checkDashboardMessage(raw, limits)).toEqual(expected);
  });

  it.each([
    // The Dashboard's cast sets no photos, removes no one and makes no orphan scenes.
    ["a photo", { type: "char-photo", name: "Ann", photo }],
    ["a removal", { type: "char-remove", name: "Ben" }],
    ["a new scene for an entry", { type: "char-orphan-scene", name: "Ann", kind: "backstory", id: "b1" }],
    ["facts of someone not in the cast", { type: "char-facts", name: "Zed", entries: [] }],
    ["facts that are not a list", { type: "char-facts", name: "Ann", entries: { 0: fact } }],
    ["an entry without an id", { type: "char-backstory", name: "Ann", entries: [{ category: "childhood", text: "Grew up on a barge" }] }],
    ["two entries of one id", { type: "char-facts", name: "Ann", entries: [fact, fact] }],
    ["an entry text past its bound", { type: "char-facts", name: "Ann", entries: [{ ...fact, text: "x".repeat(200_001) }] }],
    ["a scene link that is no slot", { type: "char-facts", name: "Ann", entries: [{ ...fact, sceneRefs: [-1] }] }],
    ["a linked uid that is no text", { type: "char-facts", name: "Ann", entries: [{ ...fact, sceneRefUids: [7] }] }],
    ["a bio that is a list", { type: "char-bio", name: "Ann", bio: ["34"] }],
    ["a bio field that is no text", { type: "char-bio", name: "Ann", bio: { age: 34 } }],
    ["a rename of someone not in the cast", { type: "char-rename", name: "Zed", next: "Zara" }],
    ["a blank new name", { type: "char-rename", name: "Ann", next: "   " }],
    ["a new name over two lines", { type: "char-rename", name: "Ann", next: "An\nna" }],
    ["a rename to the same name", { type: "char-rename", name: "Ann", next: "Ann" }],
    ["an order of another mode", { type: "char-order", order: { ...order, mode: "random" } }],
    ["an order naming a stranger", { type: "char-order", order: { ...order, zones: { ...order.zones, main: ["Zed"] } } }],
    [
      "an order with a name in two zones",
      { type: "char-order", order: { ...order, zones: { main: ["Ann"], secondary: ["Ann"], extras: [] } } },
    ],
    ["protagonists with a name twice", { type: "char-order", order: { ...order, protagonists: ["Ann", "Ben", "Ann", "Ben"] } }],
    ["pills with a stranger", { type: "char-pills", order: ["Ann", "Zed"] }],
    ["pills with a name twice", { type: "char-pills", order: ["Ann", "Ann"] }],
    ["a scene past the board", { type: "char-open-scene", slot: 3, stack: null }],
    ["a stack card past its stack", { type: "char-open-scene", slot: 1, stack: 2 }],
    ["a stack card under a slot without one", { type: "char-open-scene", slot: 0, stack: 0 }],
    ["a scene of no whole slot", { type: "char-open-scene", slot: 1.5, stack: null }],
  ])("drops %s", (_name, raw) => {
    expect(checkDashboardMessage(raw, limits)).toBeNull();
  });
});

const source: CharactersSource = {
  allChars: ["Ann", "Ben", "Ann"],
  charFacts: { Ann: [fact, { text: "no id" }, fact], Zed: [fact] },
  charBackstory: { Ben: "not a list" },
  charBios: { Ann: { age: "34", height: 170 }, Ben: null },
  charPhotos: { Ann: photo, Ben: "file:///home/ben.png" },
  charOrder: { mode: "alpha", zones: { main: ["Ann", "Zed"], secondary: ["Ann"], extras: "Ben" }, protagonists: ["Ben", "Ben"] },
  charPillOrder: ["Zed", "Ben", 4],
  counts: new Map([["Ann", 3]]),
  scenes: [
    { slot: 0, stack: null, uid: "a", label: "01", title: "The quay" },
    { slot: 1, stack: 0, uid: "x".repeat(300), label: "02.1", title: null },
    { slot: 2, stack: null, uid: null, label: "03", title: null, empty: true },
  ],
};

describe("the planner's characters feed", () => {
  const feed = charactersFeed("p1", source);

  it("carries only the cast's records, each in the kind the Dashboard checks", () => {
    expect(feed).toEqual({
      type: "characters",
      ns: "p1",
      facts: { Ann: [fact] },
      backstory: {},
      bios: { Ann: { age: "34" } },
      photos: { Ann: photo },
      order: { mode: "alpha", zones: { main: ["Ann"], secondary: [], extras: [] }, protagonists: ["Ben"] },
      pillOrder: ["Ben"],
      counts: { Ann: 3, Ben: 0 },
      scenes: [
        { slot: 0, stack: null, uid: "a", label: "01", title: "The quay" },
        { slot: 1, stack: 0, uid: null, label: "02.1", title: null },
        { slot: 2, stack: null, uid: null, label: "03", title: null, empty: true },
      ],
    });
  });

  it("passes the Dashboard's check as built, and a feed out of shape does not", () => {
    expect(checkPlannerMessage(feed)).toEqual(feed);
    for (const broken of [
      { ...feed, ns: 4 },
      { ...feed, photos: { Ann: "javascript:alert(1)" } },
      { ...feed, facts: { Ann: [{ text: "no id" }] } },
      { ...feed, counts: { Ann: -1 } },
      { ...feed, order: { mode: "manual" } },
      { ...feed, scenes: [{ slot: "0", stack: null, uid: null, label: "01", title: null }] },
      { ...feed, scenes: undefined },
      { ...feed, scenes: [{ slot: 0, stack: null, uid: null, label: "01", title: null, empty: "yes" }] },
    ]) {
      expect(checkPlannerMessage(broken)).toBeNull();
    }
  });

  it("leaves out what a stored record holds past the channel's bounds, rather than losing the whole feed", () => {
    const big = charactersFeed("p1", {
      ...source,
      charFacts: { Ann: [fact, { ...fact, id: "f2", text: "x".repeat(200_001) }] },
      charBios: { Ann: { notes: "y".repeat(30_000), age: "34" } },
    });
    expect(big.facts).toEqual({ Ann: [fact] });
    expect(big.bios).toEqual({ Ann: { age: "34" } });
    expect(checkPlannerMessage(big)).not.toBeNull();
  });
});
