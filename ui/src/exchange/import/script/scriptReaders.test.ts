// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { readFountain } from "./readFountain";
import { readFdx, NOT_FINAL_DRAFT } from "./readFdx";
import { planScript, headingPlace, titleCase, NO_SCENES } from "./scriptPlan";
import { scriptBoard } from "./scriptBoard";
import { scriptSummary } from "./scriptSummary";
import { fountainRuns } from "./fountainEmphasis";
import type { ParsedScript } from "./scriptModel";

// Every paragraph of every scene as "element text".
const paras = (s: ParsedScript) => s.scenes.map((sc) => sc.paras.map((p) => `${p.el} ${p.text}`));

const fdx = (content: string, extra = "") =>
  `<?xml version="1.0" encoding="UTF-8"?><FinalDraft DocumentType="Script" Version="5"><Content>${content}</Content>${extra}</FinalDraft>`;
const p = (type: string, text: string, inner = "") => `<Paragraph Type="${type}">${inner}<Text>${text}</Text></Paragraph>`;

describe("Fountain lines", () => {
  it.each([
    [
      "action before the first heading joins the first scene",
      "A gull cries.\n\nINT. KITCHEN - NIGHT\n\nTea.",
      [["s-action A gull cries.", "s-slug INT. KITCHEN - NIGHT", "s-action Tea."]],
    ],
    ["a forced heading, a scene number removed", "\n.THE ROOF #12#\n\nWind.", [["s-slug THE ROOF", "s-action Wind."]]],
    [
      "a cue with parenthetical, dialogue and lyric",
      "INT. HALL - DAY\n\nMARY (V.O.)\n(softly)\nHello there.\n~La la la\n",
      [["s-slug INT. HALL - DAY", "s-char MARY (V.O.)", "s-paren (softly)", "s-dial Hello there.", "s-dial La la la"]],
    ],
    [
      "transitions: forced and TO:",
      "EXT. PIER - DAY\n\nCUT TO:\n\n> Fade out.",
      [["s-slug EXT. PIER - DAY", "s-trans CUT TO:", "s-trans Fade out."]],
    ],
    [
      "action joined over its lines, forced action kept",
      "INT. A - DAY\n\nOne line\nand another.\n\n!LOUD NOISE",
      [["s-slug INT. A - DAY", "s-action One line and another.", "s-action LOUD NOISE"]],
    ],
    [
      "a caps line without a following line is action",
      "INT. A - DAY\n\nBANG\n\nQuiet.",
      [["s-slug INT. A - DAY", "s-action BANG", "s-action Quiet."]],
    ],
    ["centred text is action", "INT. A - DAY\n\n> THE END <", [["s-slug INT. A - DAY", "s-action THE END"]]],
    ["a heading needs a blank line before it", "INT. A - DAY\nINT. B - DAY", [["s-slug INT. A - DAY", "s-action INT. B - DAY"]]],
  ])("%s", (_, text, expected) => {
    expect(paras(readFountain(text))).toEqual(expected);
  });

  it("reads the title page, counts notes, dual cues and other forms", () => {
    const text = [
      "Title: **THE GLASS** _HOUR_",
      "Author: Ann Lee",
      "Contact:",
      "    Ann Lee",
      "    ann@example.org",
      "",
      "INT. LAB - DAY [[a note]]",
      "",
      "/* cut scene",
      "spanning lines */",
      "BOB",
      "Hi.",
      "",
      "ALICE ^",
      "Hey.",
      "",
      "> CENTRED <",
    ].join("\n");
    const s = readFountain(text);
    expect(s).toMatchObject({
      title: "THE GLASS HOUR",
      author: "Ann Lee",
      contact: "Ann Lee\nann@example.org",
      notes: 2,
      dual: 1,
      other: 1,
    });
    expect(paras(s)[0]).toContain("s-char ALICE");
  });

  it("sections make acts and synopses follow their heading", () => {
    const s = readFountain("# Act One\n\nINT. A - DAY\n\n= They meet.\n\nHi.\n\n## a subsection\n\n# Act Two\n\nEXT. B - NIGHT");
    expect(s.acts).toEqual([
      { at: 0, label: "Act One" },
      { at: 1, label: "Act Two" },
    ]);
    expect(s.scenes[0].synopsis).toBe("They meet.");
  });

  it("removes a written CONT'D only where the app adds its own", () => {
    const s = readFountain("INT. A - DAY\n\nBOB\nOne.\n\nBOB (CONT'D)\nTwo.\n\nINT. B - DAY\n\nBOB (CONTD)\nThree.");
    expect(paras(s).map((sc) => sc.filter((x) => x.startsWith("s-char")))).toEqual([["s-char BOB", "s-char BOB"], ["s-char BOB (CONTD)"]]);
  });
});

describe("Fountain emphasis", () => {
  it.each([
    [
      "**bold** and *it* and _u_",
      [
        ["bold", "b"],
        [" and ", ""],
        ["it", "i"],
        [" and ", ""],
        ["u", "u"],
      ],
    ],
    ["***both***", [["both", "bi"]]],
    ["a \\*star\\* kept", [["a *star* kept", ""]]],
    ["open *never closed", [["open *never closed", ""]]],
  ])("%s", (line, expected) => {
    const runs = fountainRuns(line).map((r) => [r.text, `${r.b ? "b" : ""}${r.i ? "i" : ""}${r.u ? "u" : ""}`]);
    expect(runs).toEqual(expected);
  });

  it("nests the HTML with b outermost and escapes the text", () => {
    const s = readFountain("INT. A - DAY\n\n***<x>*** & _y_");
    expect(s.scenes[0].paras[1].html).toBe("<b><i>&lt;x&gt;</i></b> &amp; <u>y</u>");
  });
});

describe("Final Draft paragraphs", () => {
  it("maps types, reads dual dialogue once, counts notes and other forms, takes scene titles", () => {
    const content = [
      p("Scene Heading", "INT. KITCHEN - NIGHT", '<SceneProperties Title="The Talk"/>'),
      p(
        "Action",
        "Steam <rises>".replace("<", "&lt;").replace(">", "&gt;"),
        "<ScriptNote><Paragraph><Text>n</Text></Paragraph></ScriptNote>",
      ),
      `<Paragraph><DualDialogue>${p("Character", "ANN")}${p("Dialogue", "Now.")}${p("Character", "BEN")}${p("Dialogue", "Later.")}</DualDialogue></Paragraph>`,
      p("Shot", "CLOSE ON the kettle"),
      p("Lyrics", "Sing"),
      p("Outline 1", "skipped"),
      p("Mystery", "odd"),
      `<Paragraph Type="Action"><Text Style="Bold+Underline">Loud</Text><Text> then </Text><Text Style="Italic">soft\u0007</Text></Paragraph>`,
    ].join("");
    const s = readFdx(fdx(content));
    expect(paras(s)).toEqual([
      [
        "s-slug INT. KITCHEN - NIGHT",
        "s-action Steam <rises>",
        "s-char ANN",
        "s-dial Now.",
        "s-char BEN",
        "s-dial Later.",
        "s-action CLOSE ON the kettle",
        "s-dial Sing",
        "s-action odd",
        "s-action Loud then soft",
      ],
    ]);
    expect(s).toMatchObject({ notes: 1, dual: 1, other: 4 });
    expect(s.scenes[0].title).toBe("The Talk");
    expect(s.scenes[0].paras[9].html).toBe("<b><u>Loud</u></b> then <i>soft</i>");
  });

  it("reads the title page and paper", () => {
    const title = [
      '<Paragraph Alignment="Center"><Text>NIGHT FERRY</Text></Paragraph>',
      '<Paragraph Alignment="Center"><Text>Written   By</Text></Paragraph>',
      '<Paragraph Alignment="Center"><Text>Ann Lee</Text></Paragraph>',
      '<Paragraph Alignment="Left"><Text>ann@example.org</Text></Paragraph>',
      '<Paragraph Alignment="Left"><Text>Marked for revision</Text></Paragraph>',
    ].join("");
    const extra = `<TitlePage><Content>${title}</Content></TitlePage><PageLayout><PageSize Height="11.00" Width="8.50"/></PageLayout>`;
    expect(readFdx(fdx(p("Scene Heading", "INT. A - DAY"), extra))).toMatchObject({
      title: "NIGHT FERRY",
      author: "Ann Lee",
      contact: "ann@example.org",
      paper: "letter",
    });
  });

  it.each([
    ["8.27", "a4"],
    ["8.5", "letter"],
    ["7", null],
  ])("a page width of %s gives the paper %s", (width, paper) => {
    expect(readFdx(fdx("", `<PageSize Width="${width}"/>`)).paper).toBe(paper);
  });

  it("acts from act breaks", () => {
    const s = readFdx(
      fdx(
        [p("New Act", "ACT ONE"), p("Scene Heading", "INT. A - DAY"), p("New Act", "ACT TWO"), p("Scene Heading", "INT. B - DAY")].join(""),
      ),
    );
    expect(s.acts).toEqual([
      { at: 0, label: "ACT ONE" },
      { at: 1, label: "ACT TWO" },
    ]);
  });

  it.each([
    ["another root", "<Script><Content/></Script>"],
    ["broken XML", "<FinalDraft><Content>"],
  ])("refuses %s", (_, text) => {
    expect(() => readFdx(text)).toThrow(NOT_FINAL_DRAFT);
  });
});

describe("the plan of a script", () => {
  it.each([
    ["INT. KITCHEN - NIGHT", "KITCHEN"],
    ["EXT./INT. CAR - MOVING", "CAR - MOVING"],
    ["I/E BUS STOP - CONTINUOUS", "BUS STOP"],
    ["INT HOUSE.", "HOUSE"],
    ["EST. CITY - DAWN", "CITY"],
    ["INT.", null],
    ["THE ROOF", "THE ROOF"],
  ])("the place of %s is %s", (heading, place) => {
    expect(headingPlace(heading)).toBe(place);
  });

  it.each([
    ["O'NEIL'S BAR/GRILL", "O'neil's Bar/Grill"],
    ["mary-jane (v.o.),x", "Mary-Jane (V.o.),X"],
  ])("title-cases %s", (text, expected) => {
    expect(titleCase(text)).toBe(expected);
  });

  it("gives Kitchen for INT. KITCHEN - NIGHT, speakers from cues and the file's name without a title", () => {
    const plan = planScript(
      readFountain("INT. KITCHEN - NIGHT\n\n@McCLANE\nHi.\n\nMARY (O.S.)\nHi.\n\nMARY\nBye."),
      "/x/night_ferry.fountain",
    );
    expect(plan.cards[0]).toMatchObject({ title: "Kitchen", place: "Kitchen", chars: ["McCLANE", "Mary"] });
    expect(plan.name).toBe("night ferry");
  });

  it.each([
    ["a single act marker gives three even acts", "# Act One\n\n" + "INT. A - DAY\n\nx\n\n".repeat(6), [2, 4], null],
    [
      "three act labels mark their scenes",
      "# ACT ONE\n\nINT. A - DAY\n\nINT. B - DAY\n\n# ACT TWO\n\nINT. C - DAY\n\n# ACT THREE\n\nINT. D - DAY",
      [2, 3],
      ["Act One", "Act Two", "Act Three"],
    ],
    ["under three scenes and no labels, no markers", "INT. A - DAY\n\nINT. B - DAY", [], null],
  ])("%s", (_, text, markers, labels) => {
    const plan = planScript(readFountain(text), "x.fountain");
    expect(plan.actMarkers).toEqual(markers);
    expect(plan.actLabels).toEqual(labels);
  });

  it("titles a headless opening and refuses a script with nothing in it", () => {
    expect(planScript(readFountain("Just action."), "x.fountain").cards[0].title).toBe("Opening");
    expect(() => planScript(readFountain("\n\n[[only a note]]"), "x.fountain")).toThrow(NO_SCENES);
  });

  it("builds the board with an empty Orphan Scenes slot and the title page in its compile settings", () => {
    const plan = planScript(readFountain("Title: Night\nAuthor: Ann\n\nINT. KITCHEN - NIGHT\n\nBOB\nHi."), "x.fountain");
    const board = scriptBoard({ ...plan, paper: "a4" }, () => "b1");
    expect(board).toMatchObject({
      id: "b1",
      name: "Night",
      slotIds: [-1, null],
      titles: ["Kitchen", null],
      sceneChars: [["Bob"], null],
      slotLocations: ["Kitchen", null],
      chapterTitles: ["Track 1", "Orphan Scenes"],
      writingStyle: "script",
      compileMeta: { author: "Ann", scriptPaper: "a4" },
    });
    expect((board.notes as string[])[0]).toBe(
      '<p class="s-slug">INT. KITCHEN - NIGHT</p><p class="s-char">BOB</p><p class="s-dial">Hi.</p>',
    );
  });
});

describe("the import summary", () => {
  it("names the rows and notes, singular and plural", () => {
    const script = readFdx(fdx(p("Scene Heading", "INT. A - DAY") + p("Shot", "x"), '<PageLayout><PageSize Width="8.5"/></PageLayout>'));
    const summary = scriptSummary(planScript(script, "a.fdx"), { notes: 2, dual: 1, other: 1 }, "a.fdx");
    expect(summary.rows).toEqual([
      { label: "Board", value: "a" },
      { label: "Cards", value: "1 card, one for each scene heading" },
      { label: "Characters", value: "None found" },
      { label: "Locations", value: "1, from the scene headings" },
      { label: "Acts", value: "Three even acts" },
      { label: "Paper", value: "US Letter" },
    ]);
    expect(summary.notes).toEqual([
      "2 notes and hidden text left out.",
      "1 dual dialogue passage brought in one speech after the other.",
      "1 line in a form the app has no element for, brought in as Action or Dialogue.",
    ]);
  });
});
