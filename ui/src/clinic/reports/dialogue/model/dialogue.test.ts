import { describe, expect, it } from "vitest";
import { newBoard, type Board } from "../../../../planner/model";
import { dialogueCells } from "./cells";
import { nameFinder } from "./names";
import { narrationPerson } from "./narrationPerson";
import { readCue } from "./scriptCues";
import { readProse } from "./readProse";
import { readScript } from "./readScript";
import { longestSilence, summarise } from "./aggregate";
import type { CastEntry, DialogueCell } from "./types";

const who = (name: string, pronoun: CastEntry["pronoun"] = null, aliases: string[] = []): CastEntry => ({ name, aliases, pronoun });

function prose(paras: string[], cast: CastEntry[], opts: { narrator?: string; sceneCast?: string[] } = {}) {
  return readProse(paras, {
    cast,
    castByName: new Map(cast.map((c) => [c.name, c])),
    finder: nameFinder(cast),
    narrator: opts.narrator ?? null,
    sceneCast: opts.sceneCast ?? cast.map((c) => c.name),
    stack: null,
  });
}

const tiers = (r: ReturnType<typeof prose>) =>
  Object.fromEntries(Object.entries(r.bySpeaker).map(([n, s]) => [n, s.certain > 0 ? "certain" : s.likely > 0 ? "likely" : "none"]));

describe("prose speakers", () => {
  const mara = who("Mara Quell", "she");
  const tom = who("Tom Reyes", "he");
  it.each([
    { name: "a tag naming a cast member", paras: ["“We go at dawn,” said Mara."], want: { "Mara Quell": "certain" } },
    { name: "the only “he” of a fully known cast", paras: ["“Run!” he cried."], want: { "Tom Reyes": "certain" } },
    { name: "a self-naming line", paras: ["“My name is Tom and I came for the boat.”"], want: { "Tom Reyes": "certain" } },
    { name: "two names and “she said”", paras: ["“Leave it,” she said, and Tom watched Mara go."], want: { "Mara Quell": "likely" } },
    { name: "a tag pointing at someone", paras: ["“Here,” Tom said to Mara."], want: { "Tom Reyes": "certain" } },
  ])("$name", ({ paras, want }) => {
    expect(tiers(prose(paras, [mara, tom]))).toEqual(want);
  });

  it("settles a pronoun only likely when some of the scene's cast have no pronouns", () => {
    const r = prose(["“Run!” he cried."], [tom, who("Ada Finch")]);
    expect(tiers(r)).toEqual({ "Tom Reyes": "likely" });
  });

  it("fills alternating lines between two known speakers, likely", () => {
    const r = prose(["“Where were you?” asked Mara.", "“Out.”", "“Out where?”", "“At the quay,” said Tom."], [mara, tom], {
      sceneCast: [],
    });
    expect(r.turns).toEqual(["Mara Quell", "Tom Reyes", "Mara Quell", "Tom Reyes"]);
    expect(r.bySpeaker["Mara Quell"]).toMatchObject({ certain: 3, likely: 2, lines: 2 });
    expect(r.bySpeaker["Tom Reyes"]).toMatchObject({ certain: 3, likely: 1, lines: 2 });
  });

  it("takes an unnamed speaker as a stranger", () => {
    const r = prose(["“Not tonight,” said the old man."], [mara]);
    expect(r.strangers).toEqual({ "the old man": 2 });
    expect(r.unattributed).toBe(2);
  });

  it.each([
    { name: "a scare quote", text: "She called it “home” and left the key." },
    { name: "a quoted letter", text: "He drew an “X” on the map." },
    { name: "initials", text: "The sign read “A.J.” in chalk." },
    { name: "a note read aloud", text: "“Back at six,” the note said." },
  ])("$name is not speech", ({ text }) => {
    const r = prose([text], [mara]);
    expect(r.dialogue).toBe(0);
    expect(r.speeches).toEqual([]);
  });

  it("does not take an addressed name as the speaker", () => {
    const r = prose(["“Mara, the tide is turning,” he said."], [mara, tom]);
    expect(Object.keys(r.bySpeaker)).toEqual(["Tom Reyes"]);
  });

  it("credits the narrator's “I said”", () => {
    const r = prose(["“Stay,” I said."], [mara], { narrator: "Mara Quell" });
    expect(r.bySpeaker["Mara Quell"]?.certain).toBe(1);
  });
});

describe("names full of pattern syntax", () => {
  const cast = [who("Mr. Quell"), who("A.J."), who("(Ana)"), who("Zoë+")];
  it.each([
    { text: "Then Mr. Quell spoke.", want: ["Mr. Quell"] },
    { text: "MrX Quellen stood.", want: [] },
    { text: "A.J. waved; AxJx did not.", want: ["A.J."] },
    { text: "The note said (Ana) twice.", want: ["(Ana)"] },
    { text: "Ana and Zoë stood by.", want: [] },
    { text: "Zoë+ laughed.", want: ["Zoë+"] },
  ])("$text", ({ text, want }) => {
    expect(() => nameFinder(cast)).not.toThrow();
    expect(
      nameFinder(cast)
        .find(text)
        .map((h) => h.name),
    ).toEqual(want);
  });
});

describe("script cues", () => {
  const cast = [who("Mary Vance"), who("John Vance"), who("Old Man", null, [])];
  it.each([
    {
      cue: "MARY & JOHN (V.O.)",
      want: [
        ["Mary Vance", "Mary"],
        ["John Vance", "John"],
      ],
      vo: true,
    },
    { cue: "MARY (voice-over)", want: [["Mary Vance", "Mary"]], vo: true },
    { cue: "OLD MAN", want: [["Old Man", "Old Man"]], vo: false },
    { cue: "VANCE", want: [[null, "Vance"]], vo: false },
    { cue: "DR VANCE", want: [[null, "Dr Vance"]], vo: false },
    { cue: "ALL:", want: [[null, "All"]], vo: false },
  ])("$cue", ({ cue, want, vo }) => {
    const read = readCue(cue, cast);
    expect(read.vo).toBe(vo);
    expect(read.parts.map((p) => [p.name, p.label])).toEqual(want);
  });

  it("shares a joint voice-over line evenly and keeps group words out of the strangers", () => {
    const r = readScript(
      [
        { el: "s-char", text: "MARY & JOHN (V.O.)" },
        { el: "s-dial", text: "We were never here." },
        { el: "s-char", text: "ALL" },
        { el: "s-dial", text: "Never!" },
        { el: "s-char", text: "BARMAN" },
        { el: "s-dial", text: "Last orders." },
      ],
      cast,
      null,
    );
    expect(r.bySpeaker["Mary Vance"]).toEqual({ certain: 2, likely: 0, lines: 1 });
    expect(r.voiceOver).toEqual({ "Mary Vance": 2, "John Vance": 2 });
    expect(r.unattributed).toBe(3);
    expect(r.strangers).toEqual({ Barman: 2 });
    expect(r.turns).toEqual([null, null, null]);
    expect(r.speeches.map((s) => s.label)).toEqual(["Mary Vance and John Vance", "", "Barman"]);
  });
});

describe("narration person", () => {
  it.each([
    { f: 9, n: 9, want: "unsure" },
    { f: 5, n: 10, want: "first" },
    { f: 0, n: 60, want: "third" },
    { f: 3, n: 60, want: "unsure" },
  ])("$f of $n sentences: $want", ({ f, n, want }) => expect(narrationPerson(f, n)).toBe(want));
});

function board(fields: Partial<Board>): Board {
  return { ...newBoard("B", fields.slotIds?.length ?? 1, () => "b"), ...fields } as Board;
}

describe("cells", () => {
  const cast = [who("Mara Quell", "she")];
  it("skips Non-Fiction scenes and lists them", () => {
    const out = dialogueCells(board({ writingStyle: "plain", slotIds: [1, null], notes: ["<p>“Hi,” said Mara.</p>", null] }), cast);
    expect(out.cells).toEqual(["na", "na"]);
    expect(out.skipped).toEqual([{ format: "Non-Fiction", scenes: 1 }]);
  });

  it("does not read a research card but counts its tags as present", () => {
    const b = board({
      writingStyle: "book",
      slotIds: [1],
      notes: ["<p>“Go,” said Mara.</p>"],
      slotStacks: [[2]],
      stackNotes: [["<p>“Research words,” said Mara.</p>"]],
      stackChars: [[["Tom"]]],
      stackModes: [["research"]],
      sceneChars: [["Mara Quell"]],
    });
    const cell = dialogueCells(b, cast).cells[0] as DialogueCell;
    expect(cell.present).toEqual(["Mara Quell", "Tom"]);
    expect(cell.dialogue).toBe(1);
    expect(cell.turns).toEqual(["Mara Quell", null]);
  });

  it("gives null for a card without words", () => {
    expect(dialogueCells(board({ writingStyle: "book", slotIds: [1], notes: [""] }), cast).cells).toEqual([null]);
  });
});

describe("summary", () => {
  const cell = (slot: number, words: number, dialogue: number, extra: Partial<DialogueCell> = {}): DialogueCell => ({
    slot,
    title: null,
    chapter: null,
    pov: null,
    present: [],
    script: false,
    words,
    dialogue,
    unattributed: 0,
    bySpeaker: {},
    strangers: {},
    strangerSamples: {},
    voiceOver: {},
    turns: [],
    speeches: [],
    firstPerson: 0,
    narrationSentences: 0,
    firstPersonSentences: 0,
    narrationWords: 0,
    namedInNarration: {},
    ...extra,
  });

  it("finds the longest quiet run, passing over slots not read", () => {
    expect(longestSilence([cell(0, 100, 1), "na", cell(2, 100, 2), cell(3, 100, 50), cell(4, 100, 0)])).toEqual({
      slots: [0, 2],
      length: 2,
    });
    expect(longestSilence([cell(0, 100, 50)])).toBeNull();
  });

  it("counts exchanges between different known speakers and pairs tagged together", () => {
    const s = summarise([cell(0, 10, 5, { turns: ["A", "B", "B", null, "A"], present: ["A", "B"] })], () => "");
    expect(s.exchanges).toEqual([{ a: "A", b: "B", count: 1, bySlot: { 0: 1 } }]);
    expect(s.together.get("A\u0000B")).toEqual([0]);
    expect(s.noun).toBe("Book");
  });
});
