// @vitest-environment jsdom
// The writers' files read back by the importers: what went out comes back.

import { describe, expect, it } from "vitest";
import { buildChapters, compileSourceOf } from "../compile/compileOrder";
import { emptyCompileMeta } from "../compile/compileMeta";
import { compileFdx, compileFountain } from "../scripts";
import { capsOf, compiledScriptParas } from "../scripts/scriptParas";
import { exportOpml } from "../boards/boardOpml";
import { manuscriptFixture } from "../testing/manuscriptFixture";
import { exportScene } from "../testing/boardFixture";
import { readFdx } from "./script/readFdx";
import { readFountain } from "./script/readFountain";
import { readOpml } from "./outline/readOpml";
import type { ParsedScript } from "./script/scriptModel";

function scriptInput() {
  const board = manuscriptFixture({ words: 5000, chapters: 3, scenesPerChapter: 4, style: "script", seed: 11 });
  return {
    title: "Night Ferry",
    meta: { ...emptyCompileMeta(), author: "Ann Lee", contact: "ann@example.org" },
    writingStyle: "script" as const,
    chapters: buildChapters(compileSourceOf(board)),
  };
}

const flat = (s: ParsedScript) => s.scenes.flatMap((sc) => sc.paras.map((p) => `${p.el} ${p.text}`));

describe("script round trips", () => {
  it.each([
    ["Fountain", compileFountain, readFountain],
    ["Final Draft", compileFdx, readFdx],
  ] as const)("%s export then import gives the same headings, elements, texts and speakers", (_, write, read) => {
    const input = scriptInput();
    const sent = compiledScriptParas(input, false).map((p) => {
      const el = p.el ?? "s-action";
      const text = p.runs
        .map((r) => r.text)
        .join("")
        .replace(/\s+/g, " ")
        .trim();
      return `${el} ${capsOf("script", p.el) ? text.toUpperCase() : text}`;
    });
    const back = read(write(input));
    expect(sent.length).toBeGreaterThan(80);
    expect(flat(back)).toEqual(sent.filter((line) => !/^s-\w+ $/.test(line)));
    expect(back.scenes.map((s) => s.heading)).toEqual(sent.filter((l) => l.startsWith("s-slug ")).map((l) => l.slice(7)));
    expect(back.author).toBe("Ann Lee");
  });
});

describe("board OPML round trip", () => {
  it("gives every scene back in order with its title and note", () => {
    const scenes = ["Harbour", "Storm", "Rescue", "Dawn", "Home"].map((title, k) =>
      exportScene(k, { title, note: `<p>Note of ${title} &amp; more</p><p>Second line</p>` }),
    );
    const { text } = exportOpml("Sea Book", "", scenes, [2, 4], null);
    const read = readOpml("Sea Book.opml", text);
    const cards = read.chapters.flatMap((c) => (c.beats.length ? c.beats : [c]));
    expect(read.name).toBe("Sea Book");
    expect(cards.map((c) => c.title)).toEqual(scenes.map((s) => expect.stringContaining(s.title) as unknown as string));
    expect(cards.map((c) => c.note)).toEqual(scenes.map((s) => `Note of ${s.title} & more\n\nSecond line`));
  });
});
