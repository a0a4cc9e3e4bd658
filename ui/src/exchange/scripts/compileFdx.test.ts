// @vitest-environment node
/// <reference types="node" />
import { spawnSync } from "node:child_process";
import { describe, expect, it } from "vitest";
import { buildChapters, compileSourceOf } from "../compile/compileOrder";
import { manuscriptFixture } from "../testing/manuscriptFixture";
import { compileFdx } from "./compileFdx";
import { scriptInput } from "./scriptInputFixture";

const hasXmllint = spawnSync("xmllint", ["--version"]).status === 0;
if (!hasXmllint) console.warn("Skipping the Final Draft well-formedness check: xmllint is not installed (Debian package libxml2-utils).");

const speech = scriptInput([
  [
    ["s-slug", "int. galley - night"],
    ["s-char", "Ben"],
    ["s-dial", "One <b><i>more</i></b> <u>time</u>."],
    ["s-action", "He waits."],
    ["s-char", "Ben"],
    ["s-paren", "(low)"],
    ["s-dial", "Fish &amp; chips &lt;3"],
    ["s-trans", "cut to:"],
    ["", "Loose line."],
  ],
]);

function paragraphs(xml: string): string[] {
  const content = xml.slice(xml.indexOf("<Content>"), xml.indexOf("</Content>"));
  return content.match(/<Paragraph[^]*?<\/Paragraph>/g) ?? [];
}

function titlePage(xml: string): string {
  return xml.slice(xml.indexOf("<TitlePage>"), xml.indexOf("</TitlePage>"));
}

describe("compileFdx", () => {
  it("types every paragraph by its element and styles its runs", () => {
    expect(paragraphs(compileFdx(speech))).toEqual([
      '<Paragraph Type="Scene Heading"><Text>INT. GALLEY - NIGHT</Text></Paragraph>',
      '<Paragraph Type="Character"><Text>BEN</Text></Paragraph>',
      '<Paragraph Type="Dialogue"><Text>One </Text><Text Style="Bold+Italic">more</Text><Text> </Text><Text Style="Underline">time</Text><Text>.</Text></Paragraph>',
      '<Paragraph Type="Action"><Text>He waits.</Text></Paragraph>',
      '<Paragraph Type="Character"><Text>BEN</Text></Paragraph>',
      '<Paragraph Type="Parenthetical"><Text>(low)</Text></Paragraph>',
      '<Paragraph Type="Dialogue"><Text>Fish &amp; chips &lt;3</Text></Paragraph>',
      '<Paragraph Type="Transition"><Text>CUT TO:</Text></Paragraph>',
      '<Paragraph Type="Action"><Text>Loose line.</Text></Paragraph>',
    ]);
  });

  it("never adds CONT'D to a repeated cue", () => {
    expect(compileFdx(speech)).not.toContain("CONT'D");
  });

  it("leaves research beats out", () => {
    const input = scriptInput([[["s-action", "Kept."]]]);
    input.chapters[0].beats.push({ ...input.chapters[0].beats[0], html: '<p class="s-action">Notes to self.</p>', isResearch: true });
    const xml = compileFdx(input);
    expect(xml).toContain("Kept.");
    expect(xml).not.toContain("Notes to self.");
  });

  it.each([
    ["title only", {}, null, ['Center">NIGHT FERRY', 'Center">', 'Center">written by']],
    [
      "author, contact and notice",
      { author: "Ann Lee", contact: "Ann Lee\n\n ann@example.org " },
      { name: "", email: "rae@example.org", draft: false },
      [
        'Center">NIGHT FERRY',
        'Center">',
        'Center">written by',
        'Center">',
        'Center">Ann Lee',
        'Left">Ann Lee',
        'Left">ann@example.org',
        'Left">',
        'Left">Copy prepared for rae@example.org. Not for distribution.',
      ],
    ],
  ])("title page: %s", (_name, meta, watermark, expected) => {
    const page = titlePage(compileFdx(scriptInput([[["s-action", "Fog."]]], { watermark }, meta)));
    const found = [...page.matchAll(/<Paragraph Alignment="(Center|Left)"><Text>([^<]*)<\/Text><\/Paragraph>/g)].map(
      (m) => `${m[1]}">${m[2]}`,
    );
    expect(found).toEqual(expected);
  });

  it.each([
    [null, '<PageLayout BottomMargin="72" TopMargin="72"', '<PageSize Height="11.00" Width="8.50"/>'],
    ["letter", '<PageLayout BottomMargin="72" TopMargin="72"', '<PageSize Height="11.00" Width="8.50"/>'],
    ["a4", '<PageLayout BottomMargin="97" TopMargin="97"', '<PageSize Height="11.69" Width="8.27"/>'],
  ] as const)("page layout on %s paper", (paper, margins, size) => {
    const xml = compileFdx(scriptInput([[["s-action", "Fog."]]], { scriptPaper: paper }));
    expect(xml).toContain(margins);
    expect(xml).toContain(size);
    expect(xml).toContain(
      'BreakDialogueAndActionAtSentences="Yes" DocumentLeading="Normal" FooterMargin="36" HeaderMargin="36" UsesSmartQuotes="No"',
    );
  });

  it("is a Final Draft script document", () => {
    const xml = compileFdx(speech);
    expect(
      xml.startsWith(
        '<?xml version="1.0" encoding="UTF-8" standalone="no"?>\n<FinalDraft DocumentType="Script" Template="No" Version="5">',
      ),
    ).toBe(true);
    expect(xml.indexOf("<Content>")).toBeLessThan(xml.indexOf("<TitlePage>"));
    expect(xml.indexOf("<TitlePage>")).toBeLessThan(xml.indexOf("<PageLayout"));
  });

  it.skipIf(!hasXmllint).each([
    [
      "markup and control characters in the title and text",
      scriptInput([[["s-action", "Tab\u0001 & <tag> \"quoted\" 'single' 🎬"]]], { title: "Fish & <Chips> \u0007" }, { author: "A & B" }),
    ],
    [
      "a screenplay fixture",
      {
        ...scriptInput([]),
        chapters: buildChapters(compileSourceOf(manuscriptFixture({ words: 4000, chapters: 2, style: "script", seed: 2 }))),
      },
    ],
  ])("is well-formed XML: %s", (_name, input) => {
    const run = spawnSync("xmllint", ["--noout", "-"], { input: compileFdx(input), encoding: "utf8" });
    expect(run.stderr).toBe("");
    expect(run.status).toBe(0);
  });
});
