// @vitest-environment jsdom
// Bringing in a long novel's outline (250,000 words of prose as OPML notes and
// as MultiMarkdown; aim: each under 500 ms, board built) and a 120-page
// screenplay as Final Draft (aim: under 200 ms, read and planned).

import { bench, describe } from "vitest";
import { emptyCompileMeta } from "../compile/compileMeta";
import { buildChapters, compileSourceOf } from "../compile/compileOrder";
import { compileFdx } from "../scripts";
import { manuscriptFixture } from "../testing/manuscriptFixture";
import { readOutlineFile, readScriptFile } from "./readImportFile";

const WORDS = "the harbour light fell across her hands while the ferry turned slowly toward home".split(" ");

// 50 chapters of 20 scenes, 250 words of prose each in five paragraphs.
function scenesProse(): string[][][] {
  let w = 0;
  const para = () => Array.from({ length: 50 }, () => WORDS[w++ % WORDS.length]).join(" ");
  return Array.from({ length: 50 }, () => Array.from({ length: 20 }, () => Array.from({ length: 5 }, para)));
}

const escapeAttr = (t: string) => t.replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/</g, "&lt;").replace(/\n/g, "&#10;");
const prose = scenesProse();
const opml = [
  '<?xml version="1.0" encoding="UTF-8"?><opml version="2.0"><head><title>Long Book</title></head><body>',
  ...prose.map(
    (ch, c) =>
      `<outline text="Chapter ${c + 1}">${ch.map((sc, s) => `<outline text="Scene ${s + 1}" _note="${escapeAttr(sc.join("\n\n"))}"/>`).join("")}</outline>`,
  ),
  "</body></opml>",
].join("\n");
const markdown = prose
  .map((ch, c) => `# Chapter ${c + 1}\n\n${ch.map((sc, s) => `## Scene ${s + 1}\n\n${sc.join("\n\n")}\n`).join("\n")}`)
  .join("\n");

const script = manuscriptFixture({ words: 23_000, chapters: 20, scenesPerChapter: 6, style: "script", seed: 5 });
const fdx = compileFdx({
  title: "Night Ferry",
  meta: { ...emptyCompileMeta(), author: "Ann Lee" },
  writingStyle: "script",
  chapters: buildChapters(compileSourceOf(script)),
});

describe("import a 250,000-word outline", () => {
  bench("from OPML", () => void readOutlineFile("long.opml", opml), { iterations: 5, time: 0 });
  bench("from MultiMarkdown", () => void readOutlineFile("long.md", markdown), { iterations: 5, time: 0 });
});

describe("import a 120-page screenplay", () => {
  bench("from Final Draft", () => void readScriptFile("ferry.fdx", fdx), { iterations: 10, time: 0 });
});
