import { describe, expect, it } from "vitest";
import { checkDashboardMessage, checkPlannerMessage, type BoardLimits } from "./channelMessages";

// Three slots, two stack cards under slot 1; the cast is Ann and Ben, the one place the Quay.
const limits: BoardLimits = {
  slots: 3,
  stackLength: (slot) => (slot === 1 ? 2 : 0),
  hasUid: (uid) => ["a", "b", "s1"].includes(uid),
  hasCharacter: (name) => name === "Ann" || name === "Ben",
  hasLocation: (name) => name === "Quay",
};

const question = { id: "sq-1", text: "Who lit the fire?", status: "open", raisedAt: 0 };
const zone = { id: "z1", name: "The trial", color: "#88aacc", sortKey: 1 };

describe("the panels' edits the planner takes from the Dashboard", () => {
  it.each([
    ["a whole list of questions", { type: "sq-update", payload: [question] }],
    ["an emptied list of plants", { type: "pp-update", payload: [] }],
    ["knowledge", { type: "kn-update", payload: [{ id: "k1", name: "The will", status: "resolved" }] }],
    ["a profile", { type: "char-profile", name: "Ann", entries: [{ id: "m1", type: "what", text: "To sail" }] }],
    ["a colour", { type: "char-color", name: "Ben", color: "#12ab9f" }],
    ["notes", { type: "char-notes", name: "Ann", notes: "Left-handed." }],
    ["a new character", { type: "char-add", name: "Cora" }],
    ["a place's profile", { type: "loc-profile", name: "Quay", profile: { entries: [] } }],
    ["a new place", { type: "loc-add", name: "The mill" }],
    ["the zones", { type: "tl-zones", zones: [zone] }],
    ["a slot's zone", { type: "tl-slot-date", index: 2, value: "z1" }],
    ["a slot out of its zone", { type: "tl-slot-date", index: 0, value: null }],
    ["a stack card's zone", { type: "tl-stack-date", slot: 1, stack: 1, value: "z1" }],
    ["zones from the story days", { type: "tl-make-zones" }],
    ["a check ticked", { type: "cont-toggle", key: "note:n1" }],
    ["a stack card opened at a note", { type: "cont-open", slot: 1, si: 0, noteId: "n1" }],
    ["a character opened", { type: "cont-char", name: "Ben" }],
    ["a known card made a flashback", { type: "cont-flashback", uid: "s1" }],
    ["the story objects", { type: "ob-set", objects: [{ id: "o1", name: "The lamp", description: "Brass", tier: "key" }] }],
  ])("keeps %s", (_name, raw) => {
    expect(checkDashboardMessage(raw, limits)).toEqual(raw);
  });

  it.each([
    ["a new character's name trimmed", { type: "char-add", name: "  Cora " }, { type: "char-add", name: "Cora" }],
    ["a card opened without a note", { type: "cont-open", slot: 0 }, { type: "cont-open", slot: 0, si: null, noteId: null }],
  ])("reads %s", (_name, raw, expected) => {
    expect(checkDashboardMessage(raw, limits)).toEqual(expected);
  });

  it.each([
    ["questions that are not a list", { type: "sq-update", payload: { 0: question } }],
    ["a question without an id", { type: "sq-update", payload: [{ text: "Why?" }] }],
    ["two questions of one id", { type: "sq-update", payload: [question, question] }],
    ["a status the panels never write", { type: "pp-update", payload: [{ id: "p", name: "Gun", status: "sold" }] }],
    ["a name that is no text", { type: "kn-update", payload: [{ id: "k", name: 4 }] }],
    ["a profile of someone not in the cast", { type: "char-profile", name: "Zed", entries: [] }],
    ["entries that are not records", { type: "char-profile", name: "Ann", entries: ["brave"] }],
    ["an entry without its text", { type: "char-profile", name: "Ann", entries: [{ id: "m1", type: "what" }] }],
    [
      "an entry whose scenes are not a list",
      { type: "char-profile", name: "Ann", entries: [{ id: "m1", type: "what", text: "", sceneRefs: 3 }] },
    ],
    ["a colour that is not a colour", { type: "char-color", name: "Ann", color: "red; background:url(x)" }],
    ["notes of someone not in the cast", { type: "char-notes", name: "Zed", notes: "x" }],
    ["notes that are no text", { type: "char-notes", name: "Ann", notes: 5 }],
    ["a blank new character", { type: "char-add", name: "   " }],
    ["a name over one line", { type: "char-add", name: "Ann\nBen" }],
    ["a name of 201 characters", { type: "loc-add", name: "x".repeat(201) }],
    ["a profile of a place not in the project", { type: "loc-profile", name: "Moon", profile: {} }],
    ["a place profile that is a list", { type: "loc-profile", name: "Quay", profile: [] }],
    ["zones of one id twice", { type: "tl-zones", zones: [zone, zone] }],
    ["a zone without its order", { type: "tl-zones", zones: [{ id: "z", name: "n", color: "#fff" }] }],
    ["slot 1,000,000", { type: "tl-slot-date", index: 1_000_000, value: "z1" }],
    ["a zone id that is a number", { type: "tl-slot-date", index: 0, value: 3 }],
    ["a stack card under a slot without one", { type: "tl-stack-date", slot: 0, stack: 0, value: null }],
    ["a stack past its slot's cards", { type: "tl-stack-date", slot: 1, stack: 2, value: null }],
    ["a blank check key", { type: "cont-toggle", key: "" }],
    ["a card past the board", { type: "cont-open", slot: 3, si: null }],
    ["a stack index past the slot's cards", { type: "cont-open", slot: 1, si: 5 }],
    ["a character not in the cast", { type: "cont-char", name: "Zed" }],
    ["an unknown card as a flashback", { type: "cont-flashback", uid: "zzz" }],
    ["objects that are not a list", { type: "ob-set", objects: { o1: { name: "Lamp" } } }],
    ["an object without a name", { type: "ob-set", objects: [{ id: "o1" }] }],
    [
      "two objects of one id",
      {
        type: "ob-set",
        objects: [
          { id: "o1", name: "a" },
          { id: "o1", name: "b" },
        ],
      },
    ],
    ["a description that is no text", { type: "ob-set", objects: [{ id: "o1", name: "a", description: ["x"] }] }],
  ])("drops %s", (_name, raw) => {
    expect(checkDashboardMessage(raw, limits)).toBeNull();
  });
});

const continuity = {
  type: "continuity",
  ns: "p1",
  toCheck: [{ key: "note:n1", text: "Her scar", done: false, where: "Ch 1", slot: 0, stack: null, noteId: "n1" }],
  needs: [
    {
      id: "day",
      label: "Story days",
      unlocks: "Order checks",
      items: [{ key: "d:a", text: "The fire", where: "Ch 1", slot: 0, stack: null }],
    },
    { id: "born", label: "Birth dates", unlocks: "Ages", items: [{ key: "b:Ann", text: "Ann", char: "Ann" }] },
  ],
  warnings: [{ key: "w1", message: "Goes back in time", where: "Ch 2", slot: 1, stack: null, offerFlashbackUid: "b", uid: "b" }],
  dayGroups: [
    {
      key: "d1",
      label: "Day 1",
      rows: [
        {
          key: "r",
          uid: "a",
          slot: 0,
          stack: null,
          where: "Ch 1",
          title: "The fire",
          zone: { name: "Trial", color: "#888" },
          value: "Day 1",
        },
      ],
    },
  ],
};

const timeline = {
  type: "timeline",
  ns: "p1",
  zones: [zone],
  slotDates: ["z1", null],
  stackDates: [[], [null]],
  slotTitles: ["The fire", "Dawn"],
  stackTitles: [[], ["Dawn, later"]],
  slotIds: ["beat-1", -8],
  stackSlotIds: [[], ["beat-2"]],
  tcNotes: [null, "Three weeks pass"],
  skipSlots: [],
  slotDateValues: ["2026-05-01", null],
  stackDateValues: [[], [null]],
  days: [{ main: { day: 1, text: "Day 1" }, stack: [] }, null],
  canMakeZones: false,
};

describe("the panels' feeds the Dashboard takes from the planner", () => {
  it.each([
    ["continuity", continuity],
    ["the timeline", timeline],
    ["the story objects", { type: "objects", ns: "p1", objects: [{ id: "o1", name: "The lamp" }] }],
  ])("keeps %s as it came", (_name, raw) => {
    expect(checkPlannerMessage(raw)).toEqual(raw);
  });

  it.each([
    ["continuity without its namespace", { ...continuity, ns: null }],
    ["a warning whose message is an object", { ...continuity, warnings: [{ ...continuity.warnings[0], message: { html: "<b>" } }] }],
    ["a check whose slot is text", { ...continuity, toCheck: [{ ...continuity.toCheck[0], slot: "0" }] }],
    [
      "a need item naming no card and no character",
      { ...continuity, needs: [{ ...continuity.needs[0], items: [{ key: "k", text: "t" }] }] },
    ],
    [
      "a day row whose zone is text",
      { ...continuity, dayGroups: [{ ...continuity.dayGroups[0], rows: [{ ...continuity.dayGroups[0].rows[0], zone: "Trial" }] }] },
    ],
    ["a timeline whose zones are not a list", { ...timeline, zones: {} }],
    ["a slot date that is a number", { ...timeline, slotDates: [1] }],
    ["a story day that is a number", { ...timeline, days: [{ main: 1, stack: [] }] }],
    ["a day number that is text", { ...timeline, days: [{ main: { day: "1", text: "Day 1" }, stack: [] }] }],
    ["a card kind that is an object", { ...timeline, slotIds: [{}] }],
    ["a timeline without its offer to make zones", { ...timeline, canMakeZones: "yes" }],
    ["objects whose names are numbers", { type: "objects", ns: "p1", objects: [{ id: "o1", name: 4 }] }],
  ])("drops %s", (_name, raw) => {
    expect(checkPlannerMessage(raw)).toBeNull();
  });
});
