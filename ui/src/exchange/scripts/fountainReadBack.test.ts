// Our Fountain read back by an independent Fountain reader: every paragraph
// must come back as the same kind of element, in order, with its words.

import { Fountain, type Token } from "fountain-js";
import { describe, expect, it } from "vitest";
import type { ScriptEl } from "../../writer/model";
import { buildChapters, compileSourceOf } from "../compile/compileOrder";
import { emptyCompileMeta } from "../compile/compileMeta";
import { manuscriptFixture } from "../testing/manuscriptFixture";
import { compileFountain } from "./compileFountain";
import { scriptInput } from "./scriptInputFixture";
import { compiledScriptParas } from "./scriptParas";

const KIND: Record<ScriptEl, string> = {
  "s-slug": "scene_heading",
  "s-action": "action",
  "s-char": "character",
  "s-dial": "dialogue",
  "s-paren": "parenthetical",
  "s-trans": "transition",
};

function readBack(text: string): Token[] {
  const tokens = new Fountain().parse(text, true).tokens ?? [];
  return tokens.filter((t) => !t.is_title && t.type !== "dialogue_begin" && t.type !== "dialogue_end" && t.type !== "spaces");
}

describe("Fountain read back by another reader", () => {
  it.each(["script", "play"] as const)("gives every paragraph of a %s fixture back as its own element", (style) => {
    const board = manuscriptFixture({ words: 6000, chapters: 3, scenesPerChapter: 4, style, seed: 3 });
    const input = {
      title: "Fixture",
      meta: { ...emptyCompileMeta(), author: "Ann Lee", contact: "ann@example.org" },
      writingStyle: style,
      chapters: buildChapters(compileSourceOf(board)),
    };
    const text = compileFountain(input);
    const kinds = readBack(text).map((t) => t.type);
    const expected = compiledScriptParas(input, true).map((p) => KIND[p.el ?? "s-action"]);
    expect(expected.length).toBeGreaterThan(100);
    expect(text).toContain("(CONT'D)\n");
    expect(kinds).toEqual(expected);
  });

  it("reads forced headings, forced cues, resumed and closed speeches and transitions", () => {
    const input = scriptInput([
      [
        ["s-slug", "The roof"],
        ["s-char", "太郎"],
        ["s-dial", "Look."],
        ["s-action", "Gulls."],
        ["s-dial", "Again."],
        ["s-paren", "leaving"],
        ["s-action", "Door."],
        ["s-trans", "Fade out."],
        ["s-trans", "Cut to:"],
      ],
    ]);
    const tokens = readBack(compileFountain(input)).map((t) => [t.type, (t.text ?? "").replace(/<[^>]+>/g, "")]);
    expect(tokens).toEqual([
      ["scene_heading", "THE ROOF"],
      ["character", "太郎"],
      ["dialogue", "Look."],
      ["action", "Gulls."],
      ["character", "太郎 (CONT'D)"],
      ["dialogue", "Again."],
      ["parenthetical", "(leaving)"],
      ["action", "Door."],
      ["transition", "FADE OUT."],
      ["transition", "CUT TO:"],
    ]);
  });

  it("reads emphasis back as emphasis", () => {
    const text = compileFountain(scriptInput([[["s-action", "A <b>bold</b>, <i>slanted</i> and <u><b><i>loud</i></b></u> line."]]]));
    const html = new Fountain().parse(text).html.script;
    expect(html).toContain('<span class="bold">bold</span>');
    expect(html).toContain('<span class="italic">slanted</span>');
    expect(html).toContain('<span class="bold italic underline">loud</span>');
  });
});
