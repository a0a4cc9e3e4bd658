// A feature-length screenplay (23,000 words, about 120 pages when laid out)
// written as Fountain, Final Draft and typewriter text (aim: each under
// 200 ms). Every run starts cold, without the kept note readings of the run before.

import { bench, describe } from "vitest";
import { emptyCompileMeta } from "../compile/compileMeta";
import { buildChapters, compileSourceOf } from "../compile/compileOrder";
import type { CompileInput } from "../compile/compileInput";
import { forgetNoteReadings } from "../compile/noteToParas";
import { manuscriptFixture } from "../testing/manuscriptFixture";
import { compileFdx } from "./compileFdx";
import { compileFountain } from "./compileFountain";
import { compileScriptTxt } from "./compileScriptTxt";

const board = manuscriptFixture({ words: 23_000, chapters: 20, scenesPerChapter: 6, style: "script", seed: 5 });
const source = compileSourceOf(board);
const meta = { ...emptyCompileMeta(), author: "Ann Lee", contact: "Ann Lee\nann@example.org" };

function input(): CompileInput {
  forgetNoteReadings();
  return { title: "Night Ferry", meta, writingStyle: "script", chapters: buildChapters(source) };
}

describe("write a 120-page screenplay", () => {
  bench("as Fountain", () => void compileFountain(input()), { iterations: 10, time: 0 });
  bench("as Final Draft", () => void compileFdx(input()), { iterations: 10, time: 0 });
  bench("as text on 60 columns", () => void compileScriptTxt(input()), { iterations: 10, time: 0 });
});
