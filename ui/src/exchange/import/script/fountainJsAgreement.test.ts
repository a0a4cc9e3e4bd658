// Our Fountain reader beside an independent one: over valid scripts both
// give the same element kinds in the same order. Where the two readers part
// on purpose, the case is listed below with what each gives.

import { Fountain, type Token } from "fountain-js";
import { describe, expect, it } from "vitest";
import type { ScriptEl } from "../../../writer/model";
import { readFountain } from "./readFountain";

const KIND: Record<string, ScriptEl> = {
  scene_heading: "s-slug",
  action: "s-action",
  character: "s-char",
  dialogue: "s-dial",
  parenthetical: "s-paren",
  transition: "s-trans",
  centered: "s-action",
  lyrics: "s-dial",
};

function theirs(text: string): string[] {
  const tokens: Token[] = new Fountain().parse(text, true).tokens ?? [];
  return tokens.filter((t) => !t.is_title && KIND[t.type] !== undefined).map((t) => KIND[t.type]);
}

const ours = (text: string) => readFountain(text).scenes.flatMap((s) => s.paras.map((p) => p.el));

const VALID: [string, string][] = [
  [
    "a plain scene",
    "INT. KITCHEN - NIGHT\n\nThe kettle boils.\n\nBOB\nTea?\n\nANN\n(tired)\nPlease.\n\nCUT TO:\n\nEXT. PIER - DAY\n\nGulls.",
  ],
  [
    "title page, forced elements and sections",
    "Title: Ferry\nAuthor: Ann\n\n# Act One\n\n.THE ROOF\n\n!QUIET NOW\n\n@McCLANE\nYes.\n\n> FADE OUT.",
  ],
  [
    "notes, boneyard, synopses and page breaks",
    "EXT. DOCK - DAWN\n\n= They arrive.\n\nMist. [[fix this]]\n\n/* an old beat */\n\n===\n\nINT. CABIN - DAY\n\nMARY\nHere.",
  ],
  [
    "centred text, scene numbers and caps lines with nothing after",
    "INT. A - DAY #1A#\n\n> THE END <\n\nBANG\n\nSMASH CUT TO:\n\nint. lower - day\n\nx",
  ],
  ["dual dialogue and emphasis", "INT. BAR - NIGHT\n\nBRICK\nScrew you!\n\nSTEEL ^\nNo, *you*!\n\nThey **glare**."],
];

// Cases where the readers differ, with what each gives.
const DIFFERENT: [string, string, string[], string[]][] = [
  // A lyric outside a speech: ours keeps it as action (counted as another form), theirs calls it lyrics.
  ["a lyric line with no speaker", "INT. A - DAY\n\n~Sing alone", ["s-slug", "s-action"], ["s-slug", "s-dial"]],
];

describe("fountain-js beside our reader", () => {
  it.each(VALID)("agree on %s", (_, text) => {
    expect(ours(text)).toEqual(theirs(text));
  });

  it.each(DIFFERENT)("differ where listed: %s", (_, text, oursGives, theirsGive) => {
    expect([ours(text), theirs(text)]).toEqual([oursGives, theirsGive]);
  });
});
