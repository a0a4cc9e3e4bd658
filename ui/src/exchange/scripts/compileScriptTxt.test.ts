import { describe, expect, it } from "vitest";
import { compileScriptTxt, SCRIPT_TEXT_COLS } from "./compileScriptTxt";
import { scriptInput, type ScriptP } from "./scriptInputFixture";

/** The script part: the lines after the six of a title block with no author. */
function body(text: string): string[] {
  return text.split("\n").slice(6);
}

const LONG = "The ferry leans into the swell while the lamps swing and the crew hold the rails and wait for the horn.";

describe("compileScriptTxt on 60 columns", () => {
  it("has sixty columns", () => {
    expect(SCRIPT_TEXT_COLS).toBe(60);
  });

  it.each<[string, string, ScriptP[], string[]]>([
    [
      "a heading at the margin, in capitals, after two blank lines",
      "script",
      [["s-slug", "int. deck - night"]],
      ["", "", "INT. DECK - NIGHT", ""],
    ],
    [
      "action wraps at 60 columns",
      "script",
      [["s-action", LONG]],
      ["", "The ferry leans into the swell while the lamps swing and the", "crew hold the rails and wait for the horn.", ""],
    ],
    [
      "a cue at 22 columns, dialogue at 10 columns and 35 wide, a parenthetical at 16 and 25 wide",
      "script",
      [
        ["s-char", "Ben"],
        ["s-paren", "(under his breath, to nobody at all)"],
        ["s-dial", LONG],
      ],
      [
        "",
        `${" ".repeat(22)}BEN`,
        `${" ".repeat(16)}(under his breath, to`,
        `${" ".repeat(16)}nobody at all)`,
        `${" ".repeat(10)}The ferry leans into the swell`,
        `${" ".repeat(10)}while the lamps swing and the crew`,
        `${" ".repeat(10)}hold the rails and wait for the`,
        `${" ".repeat(10)}horn.`,
        "",
      ],
    ],
    ["a transition is right-aligned", "script", [["s-trans", "cut to:"]], ["", `${" ".repeat(53)}CUT TO:`, ""]],
    ["a play's heading is centred, rounding down", "play", [["s-slug", "act one"]], ["", "", `${" ".repeat(26)}ACT ONE`, ""]],
    ["a play's stage direction sits at 10 columns", "play", [["s-action", "Dark."]], ["", `${" ".repeat(10)}Dark.`, ""]],
    [
      "a repeated cue carries CONT'D in a screenplay",
      "script",
      [
        ["s-char", "ANA"],
        ["s-dial", "Go."],
        ["s-char", "ANA"],
        ["s-dial", "Now."],
      ],
      ["", `${" ".repeat(22)}ANA`, `${" ".repeat(10)}Go.`, "", `${" ".repeat(22)}ANA (CONT'D)`, `${" ".repeat(10)}Now.`, ""],
    ],
    [
      "but not in a play",
      "play",
      [
        ["s-char", "ANA"],
        ["s-dial", "Go."],
        ["s-char", "ANA"],
        ["s-dial", "Now."],
      ],
      ["", `${" ".repeat(28)}ANA`, "Go.", "", `${" ".repeat(28)}ANA`, "Now.", ""],
    ],
  ])("%s", (_name, style, paras, expected) => {
    expect(body(compileScriptTxt(scriptInput([paras], { writingStyle: style as "script" | "play" })))).toEqual(expected);
  });

  it("keeps every line inside the sixty columns", () => {
    const word = "Unbreakable".repeat(8);
    const text = compileScriptTxt(
      scriptInput([
        [
          ["s-action", `${LONG} ${word}`],
          ["s-char", "Ben"],
          ["s-dial", `${word} ${LONG}`],
          ["s-trans", LONG],
        ],
      ]),
    );
    for (const line of text.split("\n")) expect(line.length).toBeLessThanOrEqual(60);
  });

  it.each([
    ["title only", {}, null, ["NIGHT FERRY", "", "written by", "", "", ""]],
    [
      "author, contact and notice",
      { author: "Ann Lee", contact: "ann@example.org\n\n 555 0100 " },
      { name: "Rae", email: "rae@example.org", draft: true },
      [
        "DRAFT COPY FOR RAE (RAE@EXAMPLE.ORG). NOT FOR DISTRIBUTION.",
        "",
        "NIGHT FERRY",
        "",
        "written by",
        "",
        "Ann Lee",
        "",
        "ann@example.org",
        "555 0100",
        "",
        "",
      ],
    ],
  ])("title block: %s", (_name, meta, watermark, expected) => {
    const text = compileScriptTxt(scriptInput([[["s-action", "Fog."]]], { watermark }, meta));
    expect(text).toBe([...expected, "", "Fog.", ""].join("\n"));
  });
});
