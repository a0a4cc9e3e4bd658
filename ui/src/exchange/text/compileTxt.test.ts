import { describe, expect, it } from "vitest";
import { beat, bookInput } from "../testing/writerFixture";
import { SCRIPT_TEXT_COLS as TEXT_COLUMNS, scriptTextLines } from "../scripts";
import { compileTxt } from "./compileTxt";

const pages = [
  {
    id: "a",
    kind: "front" as const,
    title: "Dedication",
    html: "<p>For R.</p><p>And M.</p>",
    align: "center" as const,
    vertical: "middle" as const,
    size: "normal" as const,
  },
  {
    id: "b",
    kind: "back" as const,
    title: "About",
    html: "<p>Ann lives by the sea.</p>",
    align: "left" as const,
    vertical: "top" as const,
    size: "normal" as const,
  },
];

describe("compileTxt prose", () => {
  it("reads as a typed manuscript, with no final line break", () => {
    const text = compileTxt(bookInput({}, { headingStyle: "both", pages }));
    expect(text).toBe(
      [
        "THE GLASS ROOM",
        "by Ann Lee",
        "",
        "For R.",
        "And M.",
        "",
        "",
        "Chapter One",
        "Arrival",
        "",
        "First bold words.",
        "Then more.",
        "",
        "#",
        "",
        "Second scene.",
        "",
        "Chapter Two",
        "Departure",
        "",
        "Last scene.",
        "",
        "THE END",
        "",
        "Ann lives by the sea.",
      ].join("\n"),
    );
  });

  it.each([
    ["a draft", { name: "Bo", email: "", draft: true }, "DRAFT COPY FOR BO. NOT FOR DISTRIBUTION."],
    ["a named copy", { name: "", email: "bo@x.org", draft: false }, "COPY PREPARED FOR BO@X.ORG. NOT FOR DISTRIBUTION."],
  ])("opens %s with its notice in capitals", (_, watermark, line) => {
    expect(compileTxt(bookInput({ watermark })).split("\n").slice(0, 3)).toEqual([line, "", "THE GLASS ROOM"]);
  });

  it("separates beats with an empty line for the blank separator, and leaves research, empty beats and a board order's headings out", () => {
    const chapters = [
      { name: null, beats: [beat(0, "<p>One.</p>"), beat(1, "<p>Notes.</p>", { isResearch: true }), beat(2, ""), beat(3, "<p>Two.</p>")] },
    ];
    const text = compileTxt(bookInput({ chapters }, { author: "", separator: "blank" }));
    expect(text).toBe(["THE GLASS ROOM", "", "One.", "", "", "", "Two.", "", "THE END"].join("\n"));
  });
});

describe("compileTxt scripts", () => {
  it.each([
    // Element, style, text, lines: indents on the 60-column page.
    ["s-slug", "script", "int. hall - day", ["", "", "INT. HALL - DAY"]],
    ["s-char", "script", "Ana", ["", `${" ".repeat(22)}ANA`]],
    [
      "s-dial",
      "script",
      "I waited for you by the door all night long.",
      [`${" ".repeat(10)}I waited for you by the door all`, `${" ".repeat(10)}night long.`],
    ],
    ["s-paren", "script", "(quietly)", [`${" ".repeat(16)}(quietly)`]],
    ["s-trans", "script", "cut to:", ["", `${" ".repeat(TEXT_COLUMNS - 7)}CUT TO:`]],
    [null, "script", "Bare action.", ["", "Bare action."]],
    ["s-char", "play", "Ana", ["", `${" ".repeat(28)}ANA`]],
    ["s-slug", "play", "act one", ["", "", `${" ".repeat(26)}ACT ONE`]],
  ] as const)("%s in a %s: %j", (el, style, text, lines) => {
    const got = scriptTextLines(text, el, style);
    expect(got).toEqual(lines);
    for (const line of got) expect(line.length).toBeLessThanOrEqual(TEXT_COLUMNS);
  });

  it("sets a title page, marks repeated cues in a screenplay and ends with a line break", () => {
    const chapters = [
      { name: "One", beats: [beat(0, '<p class="s-char">ANA</p><p class="s-dial">Hi.</p><p class="s-action">Rain.</p>')] },
      {
        name: "Two",
        beats: [beat(1, '<p class="s-char">ANA</p><p class="s-dial">Still.</p>'), beat(2, "<p>Research.</p>", { isResearch: true })],
      },
    ];
    const text = compileTxt(
      bookInput(
        { writingStyle: "script", chapters, watermark: { name: "", email: "", draft: true } },
        { contact: " ann@x.org \n\n555 0100" },
      ),
    );
    expect(text.endsWith("Still.\n")).toBe(true);
    expect(text).not.toContain("Research");
    expect(text).not.toContain("Chapter");
    const lines = text.split("\n");
    expect(lines.slice(0, 13)).toEqual([
      "DRAFT COPY. NOT FOR DISTRIBUTION.",
      "",
      "THE GLASS ROOM",
      "",
      "written by",
      "",
      "Ann Lee",
      "",
      "ann@x.org",
      "555 0100",
      "",
      "",
      "",
    ]);
    expect(lines).toContain(`${" ".repeat(22)}ANA (CONT'D)`);
  });

  it("does not mark repeated cues in a play", () => {
    const chapters = [
      {
        name: null,
        beats: [
          beat(
            0,
            '<p class="s-char">ANA</p><p class="s-dial">Hi.</p><p class="s-action">Rain.</p><p class="s-char">ANA</p><p class="s-dial">Yes.</p>',
          ),
        ],
      },
    ];
    expect(compileTxt(bookInput({ writingStyle: "play", chapters }))).not.toContain("CONT'D");
  });
});
