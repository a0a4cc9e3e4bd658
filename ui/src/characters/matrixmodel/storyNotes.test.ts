import { describe, expect, it } from "vitest";
import type { CharProfiles } from "../model";
import { dismissNote, shownNotes, storyNotes, type StoryNoteInput } from "./storyNotes";
import { emptyCmmState, type MotivationLink, type PerceptionItem } from "./cmmRecord";

const link = (id: string, name: string, chars: string[], linkType: MotivationLink["linkType"] = "clash"): MotivationLink => ({
  id,
  entries: chars.map((char, i) => ({ char, type: "what", entryId: `${id}-${i}` })),
  linkType,
  name,
  notes: "",
  isWritten: false,
});

/** A board of `n` slots where `casts` gives the cast of some of them. */
function slots(n: number, casts: Record<number, string[]>): string[][] {
  return Array.from({ length: n }, (_, i) => casts[i] ?? []);
}

const base: StoryNoteInput = { links: [], focusItems: [], profiles: {}, slotCasts: [], sceneLabel: (s) => String(s + 1), dismissed: [] };

describe("story notes: never in a scene together", () => {
  it.each([
    ["an unnamed link", link("l1", "", ["Anne", "Bob"]), "Anne and Bob are a clash, but they never share a scene."],
    ["a named link", link("l2", "The Deal", ["Anne", "Bob"], "trigger"), "“The Deal” is a trigger, but Anne and Bob never share a scene."],
  ])("%s", (_, l, text) => {
    const [note] = storyNotes({ ...base, links: [l], slotCasts: slots(3, { 0: ["Anne"], 2: ["Bob"] }) });
    expect(note).toMatchObject({ key: `never:${l.id}:Anne:Bob`, text, pair: ["Anne", "Bob"], linkType: l.linkType });
  });

  it("gives one note per thread, and a pair set aside lets the next pair of the link speak", () => {
    const l = link("l", "", ["Anne", "Bob", "Cy"]);
    const input = { ...base, links: [l], slotCasts: slots(2, { 0: ["Anne"], 1: ["Bob"] }) };
    expect(storyNotes(input).map((n) => n.key)).toEqual(["never:l:Anne:Bob"]);
    expect(storyNotes({ ...input, dismissed: ["never:l:Anne:Bob"] }).map((n) => n.key)).toEqual(["never:l:Anne:Cy"]);
  });

  it("stays set aside after the link changes, since the key names the link and the pair", () => {
    const cmm = dismissNote(emptyCmmState(), "never:l:Anne:Bob");
    const changed = { ...link("l", "Now named", ["Anne", "Bob"]), notes: "new notes" };
    expect(storyNotes({ ...base, links: [changed], slotCasts: slots(1, { 0: ["Cy"] }), dismissed: cmm.dismissedNotes! })).toEqual([]);
    expect(dismissNote(cmm, "never:l:Anne:Bob")).toBe(cmm);
  });

  it("reads a perception view that has a kind and a text, while its motive exists", () => {
    const profiles: CharProfiles = { Anne: [{ id: "e1", type: "fear", text: "water" }] };
    const item = (focalEntryId: string): PerceptionItem => ({
      id: "fr-1",
      groupId: null,
      focalChar: "Anne",
      focalType: "fear",
      focalEntryId,
      responses: [
        { id: "fr-r1", char: "Bob", text: "He laughs at it", linkType: "clash" },
        { id: "fr-r2", char: "Cy", text: "untyped", linkType: null },
        { id: "fr-r3", char: "Dee", text: " ", linkType: "mirror" },
      ],
    });
    const notes = storyNotes({ ...base, profiles, focusItems: [item("e1")] });
    expect(notes.map((n) => [n.key, n.text])).toEqual([
      ["never:fr-r1:Bob:Anne", "Bob clashes with Anne’s fear, but they never share a scene."],
    ]);
    expect(storyNotes({ ...base, profiles, focusItems: [item("gone")] })).toEqual([]);
  });
});

describe("story notes: drifting apart", () => {
  const l = link("l", "", ["Anne", "Bob"]);

  it("speaks from the tenth scene when the pair was last together before 0.6 of the way", () => {
    // Last scene with anyone is slot 9 (the tenth); they were last together at slot 5, below 0.6 × 10.
    const [note] = storyNotes({ ...base, links: [l], slotCasts: slots(12, { 1: ["Anne", "Bob"], 5: ["Anne", "Bob"], 9: ["Cy"] }) });
    expect(note).toMatchObject({ key: "drift:l:Anne:Bob", text: "Anne and Bob are a clash, but they are last together in scene 6 of 10." });
  });

  it.each([
    ["the last scene with anyone is the ninth", { 1: ["Anne", "Bob"], 8: ["Cy"] }],
    ["they were together at 0.6 of the way", { 6: ["Anne", "Bob"], 9: ["Cy"] }],
  ])("is silent when %s", (_, casts) => {
    expect(storyNotes({ ...base, links: [l], slotCasts: slots(12, casts) })).toEqual([]);
  });

  it("stays silent once set aside", () => {
    const input = { ...base, links: [l], slotCasts: slots(10, { 1: ["Anne", "Bob"], 9: ["Cy"] }) };
    expect(storyNotes({ ...input, dismissed: ["drift:l:Anne:Bob"] })).toEqual([]);
  });
});

describe("shownNotes", () => {
  it("shows five and counts the rest, or all when opened", () => {
    const notes = storyNotes({
      ...base,
      links: Array.from({ length: 7 }, (_, i) => link(`l${i}`, "", ["A", "B"])),
      slotCasts: slots(1, { 0: ["A"] }),
    });
    expect(shownNotes(notes, false)).toMatchObject({ more: 2 });
    expect(shownNotes(notes, false).shown).toHaveLength(5);
    expect(shownNotes(notes, true)).toMatchObject({ more: 0, shown: notes });
  });
});
