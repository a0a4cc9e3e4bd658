import { describe, expect, it } from "vitest";
import { emptyCharacterRecords } from "../../../characters";
import type { CharactersFeed, DashboardState } from "../../../schedule";
import {
  DRAFT_SETTLE_MS,
  feedRenamed,
  onlyTextsDiffer,
  recordsOfMirror,
  renameClash,
  stateRenamed,
  withDrafts,
  type TypedDraft,
} from "./characterMirror";

const feed: CharactersFeed = {
  ns: "p1",
  facts: { Mara: [{ id: "f1", category: "skill", text: "Swims" }] },
  backstory: {},
  bios: { Mara: { age: "30" } },
  photos: {},
  order: { mode: "manual", zones: { main: ["Mara"], secondary: ["Teo"], extras: [] }, protagonists: ["Mara"] },
  pillOrder: ["Teo", "Mara"],
  counts: { Mara: 2, Teo: 1 },
  scenes: [],
};
const state = {
  ns: "p1",
  allChars: ["Mara", "Teo"],
  charProfiles: {},
  charColors: { Mara: "#aa3344" },
  charNotes: {},
} as unknown as DashboardState;

describe("the Character Engine's mirror", () => {
  it("draws nothing until a feed of the state's own project has come", () => {
    expect(recordsOfMirror(state, null)).toBeNull();
    expect(recordsOfMirror(state, { ...feed, ns: "p2" })).toBeNull();
    expect(recordsOfMirror(state, feed)).toMatchObject({
      charFacts: feed.facts,
      charColors: state.charColors,
      charPillOrder: ["Teo", "Mara"],
    });
  });

  it("moves every record of a renamed character, keeping its place in the orders", () => {
    const f = feedRenamed(feed, "Mara", "Marra");
    expect(f.facts).toEqual({ Marra: feed.facts.Mara });
    expect(f.bios).toEqual({ Marra: { age: "30" } });
    expect(f.counts).toEqual({ Marra: 2, Teo: 1 });
    expect(f.pillOrder).toEqual(["Teo", "Marra"]);
    expect(f.order).toEqual({ mode: "manual", zones: { main: ["Marra"], secondary: ["Teo"], extras: [] }, protagonists: ["Marra"] });
    const s = stateRenamed(state, "Mara", "Marra");
    expect(s.allChars).toEqual(["Marra", "Teo"]);
    expect(s.charColors).toEqual({ Marra: "#aa3344" });
  });

  it.each([
    ["another's name in other letters", "TEO", "Teo"],
    ["its own name in other letters", "MARA", null],
    ["a new name", "Marra", null],
  ])("a rename to %s clashes with %j", (_name, next, clash) => {
    expect(renameClash(["Mara", "Teo"], "Mara", next)).toBe(clash);
  });

  const entry = { id: "e1", category: "skill", text: "Swi" };
  it.each([
    ["a text typed on", [entry], [{ ...entry, text: "Swims" }], true],
    ["a category chosen", [entry], [{ ...entry, category: "habit" }], false],
    ["a scene linked", [entry], [{ ...entry, sceneRefs: [0] }], false],
    ["an entry added", [entry], [entry, { id: "e2", text: "" }], false],
  ])("%s waits for a pause: %s", (_name, before, next, waits) => {
    expect(onlyTextsDiffer(before, next)).toBe(waits);
  });
});

describe("what the writer typed, laid over the planner's records", () => {
  const records = { ...emptyCharacterRecords(), charBios: { Mara: { gender: "w" } } };
  const draft = (sentAt: number | null): TypedDraft => ({ key: "charBios", name: "Mara", value: { gender: "woman" }, sentAt });

  it.each([
    ["holds while its message waits", null, records, 10_000, "woman", true],
    ["holds after it is sent, until the planner has it", 9_000, records, 10_000, "woman", true],
    ["goes once the planner has it", 9_000, { ...records, charBios: { Mara: { gender: "woman" } } }, 10_000, "woman", false],
    ["goes a while after it was sent, when the planner never had it", 9_000, records, 9_000 + DRAFT_SETTLE_MS + 1, "w", false],
  ])("a draft %s", (_name, sentAt, mirrored, now, shown, kept) => {
    const drafts = new Map([["char-bio:Mara", draft(sentAt)]]);
    const out = withDrafts(mirrored, drafts, now);
    expect((out.charBios.Mara as Record<string, string>).gender).toBe(shown);
    expect(drafts.has("char-bio:Mara")).toBe(kept);
  });
});
