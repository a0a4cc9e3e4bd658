import { describe, expect, it } from "vitest";
import { compileFountain, fountainLine } from "./compileFountain";
import { scriptBeat, scriptInput, type ScriptP } from "./scriptInputFixture";

/** The script part of a Fountain text: everything after the title page's empty line. */
function body(text: string): string {
  return text.slice(text.indexOf("\n\n") + 2);
}

describe("compileFountain paragraphs", () => {
  it.each<[string, ScriptP[], string]>([
    [
      "a speech resumed after action repeats the cue with CONT'D",
      [
        ["s-char", "Ben"],
        ["s-dial", "Hello."],
        ["s-action", "He turns."],
        ["s-dial", "Again."],
      ],
      "BEN\nHello.\n\nHe turns.\n\nBEN (CONT'D)\nAgain.\n",
    ],
    [
      "a cue repeated in the scene carries CONT'D once, also when resumed",
      [
        ["s-char", "Ben"],
        ["s-dial", "One."],
        ["s-char", "Ben"],
        ["s-dial", "Two."],
        ["s-action", "Rain."],
        ["s-dial", "Three."],
      ],
      "BEN\nOne.\n\nBEN (CONT'D)\nTwo.\n\nRain.\n\nBEN (CONT'D)\nThree.\n",
    ],
    ["dialogue with no cue in the scene is written as it is", [["s-dial", "Who's there?"]], "Who's there?\n"],
    [
      "a cue without capital letters is forced with @",
      [
        ["s-char", "太郎"],
        ["s-dial", "はい。"],
      ],
      "@太郎\nはい。\n",
    ],
    ["a heading with a prefix is kept", [["s-slug", "int. hall - day"]], "INT. HALL - DAY\n"],
    ["a heading without a prefix is forced with a full stop", [["s-slug", "The roof"]], ".THE ROOF\n"],
    ["a transition ending in TO: is kept", [["s-trans", "smash cut to:"]], "SMASH CUT TO:\n"],
    ["another transition is forced with >", [["s-trans", "Fade out."]], "> FADE OUT.\n"],
    [
      "a parenthetical gets its brackets and the speech stays together",
      [
        ["s-char", "ANA"],
        ["s-paren", "quietly"],
        ["s-dial", "Go."],
        ["s-paren", "(beat)"],
        ["s-dial", "Now."],
      ],
      "ANA\n(quietly)\nGo.\n(beat)\nNow.\n",
    ],
    [
      "a speech that ends on a parenthetical or a bare cue is closed before what follows",
      [
        ["s-char", "ANA"],
        ["s-dial", "Go."],
        ["s-paren", "(leaving)"],
        ["s-action", "The door shuts."],
        ["s-char", "BEN"],
        ["s-slug", "EXT. PIER - NIGHT"],
      ],
      "ANA\nGo.\n(leaving)\n\nThe door shuts.\n\nBEN\n\nEXT. PIER - NIGHT\n",
    ],
    [
      "a heading forgets the last cue",
      [
        ["s-char", "ANA"],
        ["s-dial", "Go."],
        ["s-slug", "EXT. PIER - NIGHT"],
        ["s-dial", "Cold."],
      ],
      "ANA\nGo.\n\nEXT. PIER - NIGHT\n\nCold.\n",
    ],
    ["a paragraph without an element is action", [["", "She <b>runs</b>."]], "She **runs**.\n"],
    [
      "empty paragraphs are dropped",
      [
        ["s-action", "A."],
        ["s-action", "<b> </b>"],
        ["s-action", "B."],
      ],
      "A.\n\nB.\n",
    ],
  ])("%s", (_name, paras, expected) => {
    expect(body(compileFountain(scriptInput([paras])))).toBe(expected);
  });

  it("reads the cues over the whole script, across beats, and leaves research out", () => {
    const input = scriptInput([
      [
        ["s-slug", "INT. CABIN - NIGHT"],
        ["s-char", "BEN"],
        ["s-dial", "Listen."],
      ],
      [["s-action", "Engines."]],
      [["s-dial", "There."]],
    ]);
    input.chapters[0].beats.splice(1, 0, scriptBeat(9, [["s-action", "Research only."]], true));
    const text = compileFountain(input);
    expect(text).not.toContain("Research only.");
    expect(body(text)).toBe("INT. CABIN - NIGHT\n\nBEN\nListen.\n\nEngines.\n\nBEN (CONT'D)\nThere.\n");
  });
});

describe("fountainLine emphasis", () => {
  it.each([
    [[{ text: "word", b: true, i: false, u: false }], "**word**"],
    [[{ text: "word", b: false, i: true, u: false }], "*word*"],
    [[{ text: "word", b: false, i: false, u: true }], "_word_"],
    [[{ text: "word", b: true, i: true, u: false }], "***word***"],
    [[{ text: "word", b: true, i: true, u: true }], "_***word***_"],
    [
      [
        { text: " Plain ", b: false, i: false, u: false },
        { text: "loud", b: true, i: false, u: false },
        { text: " end ", b: false, i: false, u: false },
      ],
      "Plain **loud** end",
    ],
  ])("%j is %s", (runs, expected) => {
    expect(fountainLine(runs, false)).toBe(expected);
  });

  it("upper-cases what the element sets in capitals", () => {
    expect(fountainLine([{ text: "ext. pier", b: false, i: true, u: false }], true)).toBe("*EXT. PIER*");
  });
});

describe("compileFountain title page and ending", () => {
  it.each([
    ["title only", {}, null, "Title: Night Ferry\n\n"],
    ["with an author", { author: " Ann Lee " }, null, "Title: Night Ferry\nCredit: written by\nAuthor: Ann Lee\n\n"],
    [
      "contact lines, blank ones left out",
      { contact: "Ann Lee\n\n  ann@example.org  \n" },
      null,
      "Title: Night Ferry\nContact:\n\tAnn Lee\n\tann@example.org\n\n",
    ],
    [
      "a watermark's notice",
      {},
      { name: "Rae", email: "", draft: true },
      "Title: Night Ferry\nNotes:\n\tDraft copy for Rae. Not for distribution.\n\n",
    ],
  ])("%s", (_name, meta, watermark, start) => {
    const text = compileFountain(scriptInput([[["s-action", "Fog."]]], { watermark }, meta));
    expect(text).toBe(`${start}Fog.\n`);
  });

  it("never leaves more than one empty line and ends with one line break", () => {
    const text = compileFountain(
      scriptInput([
        [
          ["s-trans", "CUT TO:"],
          ["s-slug", "INT. HALL"],
        ],
        [["s-action", "End."]],
      ]),
    );
    expect(text).not.toMatch(/\n{3}/);
    expect(text.endsWith("End.\n")).toBe(true);
  });

  it("writes an empty script as its title page", () => {
    expect(compileFountain(scriptInput([]))).toBe("Title: Night Ferry\n");
  });
});
