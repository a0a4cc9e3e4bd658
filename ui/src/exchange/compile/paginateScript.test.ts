import { describe, expect, it } from "vitest";
import {
  breakLines,
  LINES_PER_PAGE,
  paginateScript,
  scriptPageBox,
  splitAtSentence,
  type ScriptLine,
  type ScriptPage,
} from "./paginateScript";

// The action column of a screenplay holds 61 characters.
const ACTION_COLS = 61;

/** Text that breaks into exactly `n` action lines: one 60-character word a line. */
function actionOfLines(n: number, tag = "w"): string {
  return Array.from({ length: n }, (_, k) => `${tag}${k}`.padEnd(60, "x")).join(" ");
}

/** Sentences of about one dialogue line each (35 columns). */
function dialogueSentences(n: number): string {
  return Array.from({ length: n }, (_, k) => `Line ${String(k).padStart(2, "0")} of the long speech here.`).join(" ");
}

const counted = (p: ScriptPage) => p.lines.filter((l) => !l.more && !l.contd).length;
const texts = (p: ScriptPage) => p.lines.map((l) => l.text);

describe("breakLines", () => {
  it.each<[string, number, boolean, string[]]>([
    ["the quick brown fox", 9, false, ["the quick", "brown fox"]],
    ["a well-known fact", 8, false, ["a well-", "known", "fact"]],
    ["well-known", 5, false, ["well-", "known"]],
    ["abcdefghijkl", 5, false, ["abcde", "fghij", "kl"]],
    ["int. hall", 20, true, ["INT. HALL"]],
    ["   spaced    out  ", 20, false, ["spaced out"]],
    ["", 10, false, []],
  ])("%j at %i columns", (text, width, caps, lines) => {
    expect(breakLines(text, width, caps)).toEqual(lines);
  });
});

describe("splitAtSentence", () => {
  it("takes as many sentences as fit and leaves at least two lines", () => {
    const text = "One two. Three four. Five six. Seven eight.";
    // Two sentences would take three lines, so only the first stays.
    expect(splitAtSentence(text, 10, false, 2, 1)).toEqual({ head: ["One two."], tail: ["Three", "four. Five", "six. Seven", "eight."] });
    expect(splitAtSentence(text, 10, false, 3, 1)?.head).toEqual(["One two.", "Three", "four."]);
  });

  it.each([
    ["no head short enough", "Aaaa aaaa aaaa. Bbbb.", 5, 0, 1],
    ["the head would be below the minimum", "A. B b b b b b b b b b b.", 5, 10, 3],
    ["one sentence only", "No full stop here at all and a long run", 5, 10, 1],
  ])("gives none when %s", (_label, text, width, max, min) => {
    expect(splitAtSentence(text, width, false, max, min)).toBeNull();
  });
});

describe("paginateScript", () => {
  it("holds 54 lines on a page", () => {
    expect(LINES_PER_PAGE).toBe(54);
  });

  it("puts 54 lines of a 60-line action on an empty page and 6 on the next", () => {
    const pages = paginateScript([{ el: "s-action", text: actionOfLines(60) }]);
    expect(pages.map((p) => p.lines.length)).toEqual([54, 6]);
    expect(pages.map((p) => p.number)).toEqual([1, 2]);
    expect(pages[1].lines[0].text.startsWith("W54")).toBe(false);
    expect(pages[1].lines[0].text.startsWith("w54")).toBe(true);
    expect(pages[0].lines.every((l) => l.text.length <= ACTION_COLS)).toBe(true);
  });

  it("ends a split speech with (MORE) and resumes under the cue with (CONT'D)", () => {
    const lines: ScriptLine[] = [
      { el: "s-action", text: actionOfLines(44), key: "0:-1" },
      { el: "s-char", text: "Ana", key: "1:-1" },
      { el: "s-dial", text: dialogueSentences(14), key: "1:-1" },
    ];
    const [first, second] = paginateScript(lines);
    const last = first.lines[first.lines.length - 1];
    expect(last).toEqual({ el: "s-char", text: "(MORE)", more: true, key: "1:-1" });
    expect(second.lines[0]).toEqual({ el: "s-char", text: "ANA (CONT'D)", contd: true, key: "1:-1" });
    expect(counted(first)).toBeLessThanOrEqual(54);
    // Every dialogue line is printed once, in order.
    const dial = [...first.lines, ...second.lines]
      .filter((l) => l.el === "s-dial")
      .map((l) => l.text)
      .join(" ");
    expect(dial).toBe(breakLines(dialogueSentences(14), 35).join(" "));
  });

  it("never leaves a scene heading at the foot of a page", () => {
    const pages = paginateScript([
      { el: "s-action", text: actionOfLines(50) },
      { el: "s-slug", text: "int. kitchen - day" },
      { el: "s-action", text: "Short." },
    ]);
    expect(texts(pages[1])[0]).toBe("INT. KITCHEN - DAY");
    expect(pages[0].lines.some((l) => l.el === "s-slug")).toBe(false);
  });

  it("takes the unit before a transition that does not fit along to the next page", () => {
    const pages = paginateScript([
      { el: "s-action", text: actionOfLines(48, "a") },
      { el: "s-action", text: "The door shuts." },
      { el: "s-trans", text: actionOfLines(4, "t") },
    ]);
    expect(texts(pages[1])[0]).toBe("The door shuts.");
    expect(pages[1].lines.filter((l) => l.el === "s-trans" && l.text !== "")).toHaveLength(4);
  });

  it("splits a long action at a sentence with at least three lines on the page", () => {
    const sentence = (k: number) => `${"Word".repeat(14)}${k} and then a little more happens here.`;
    const action = Array.from({ length: 8 }, (_, k) => sentence(k)).join(" ");
    const pages = paginateScript([
      { el: "s-action", text: actionOfLines(47) },
      { el: "s-action", text: action },
    ]);
    const tail = pages[0].lines.slice(48);
    expect(tail.length).toBeGreaterThanOrEqual(3);
    expect(counted(pages[0])).toBeLessThanOrEqual(54);
    expect(tail[tail.length - 1].text.endsWith(".")).toBe(true);
    expect(pages[1].lines[0].text).not.toBe("");
  });

  it("counts blank lines before an element only below other lines", () => {
    const pages = paginateScript([
      { el: "s-slug", text: "INT. A" },
      { el: "s-action", text: "Go." },
    ]);
    expect(pages[0].lines.map((l) => [l.el, l.text])).toEqual([
      ["s-slug", "INT. A"],
      ["s-action", ""],
      ["s-action", "Go."],
    ]);
  });

  it("marks a cue that repeats the speaker, for screenplays only", () => {
    const speech: ScriptLine[] = [
      { el: "s-char", text: "ANA" },
      { el: "s-dial", text: "One." },
      { el: "s-action", text: "Beat." },
      { el: "s-char", text: "ANA" },
      { el: "s-dial", text: "Two." },
    ];
    const cue = (style: string) => paginateScript(speech, style)[0].lines.filter((l) => l.el === "s-char" && l.text === "ANA")[1];
    expect(cue("script").autoContd).toBe(true);
    expect(cue("play").autoContd).toBeUndefined();
  });

  it("drops empty elements and reads a missing element as action", () => {
    const pages = paginateScript([{ text: "  " }, { text: "Plain." }]);
    expect(pages[0].lines).toEqual([{ el: "s-action", text: "Plain." }]);
    expect(paginateScript([])).toEqual([]);
  });
});

describe("scriptPageBox", () => {
  it.each([
    ["letter", "US Letter", 8.5, 11, 1, 1],
    ["a4", "A4", 210 / 25.4, 297 / 25.4, 210 / 25.4 - 7.5, (297 / 25.4 - 9) / 2],
    ["anything else", "US Letter", 8.5, 11, 1, 1],
  ])("%s", (paper, label, widthIn, heightIn, right, top) => {
    const box = scriptPageBox(paper);
    expect(box).toMatchObject({ label, left: 1.5 });
    expect(box.widthIn).toBeCloseTo(widthIn, 9);
    expect(box.heightIn).toBeCloseTo(heightIn, 9);
    expect(box.right).toBeCloseTo(right, 9);
    expect(box.top).toBeCloseTo(top, 9);
    expect(box.bottom).toBeCloseTo(top, 9);
  });
});
