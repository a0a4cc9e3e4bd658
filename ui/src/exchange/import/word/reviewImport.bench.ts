// An edited review copy of a long novel (250,000 words in 1,000 scenes, a
// tracked insertion in every tenth paragraph) read and planned against its
// board. Aim: under 1.5 s.

import { strFromU8, strToU8, unzipSync, zipSync } from "fflate";
import { bench, describe } from "vitest";
import { emptyCompileMeta } from "../../compile/compileMeta";
import type { Beat } from "../../compile/compileOrder";
import { buildExportSnapshot } from "../../compile/exportSnapshot";
import { compileDocx } from "../../docx/compileDocx";
import { planReview, shownBeats } from "./planReview";
import { readReview } from "./readReview";
import { reviewBoard, type CardSpec } from "./reviewTesting";
import { sceneDiff } from "./sceneDiff";

const WORDS = "the harbour light fell across her hands while the ferry turned slowly toward home".split(" ");
let w = 0;
const para = () => `<p>${Array.from({ length: 50 }, () => WORDS[w++ % WORDS.length]).join(" ")}</p>`;
const hex = (n: number) => n.toString(16).padStart(12, "0");
const cards: CardSpec[] = Array.from({ length: 1000 }, (_, k) => ({
  beatId: `0f8c2b6e-1111-4a4a-9999-${hex(k)}`,
  title: `Scene ${k + 1}`,
  html: Array.from({ length: 5 }, para).join(""),
}));
const board = reviewBoard(cards);
const beats = board.notes!.map((html, k): Beat => ({
  slotIdx: k,
  stackIdx: null,
  title: cards[k].title,
  html: html!,
  isResearch: false,
  words: 250,
}));
const chapters = Array.from({ length: 50 }, (_, c) => ({ name: `Chapter ${c + 1}`, beats: beats.slice(c * 20, c * 20 + 20) }));
const sent = compileDocx({
  title: "Long Book",
  meta: { ...emptyCompileMeta(), author: "Ann Lee" },
  writingStyle: "book",
  chapters,
  watermark: null,
  anchors: true,
  exportId: "exp-bench",
  trackChanges: true,
});
const snapshot = buildExportSnapshot(chapters, () => "draft1", "Long Book", "exp-bench", "2026-01-01T00:00:00.000Z");

// The editor's pass: an insertion at the end of every tenth paragraph.
const files = unzipSync(sent);
let n = 0;
const edited = strFromU8(files["word/document.xml"]).replace(/<\/w:r>(<w:bookmarkEnd [^>]*\/>)?<\/w:p>/g, (end) =>
  ++n % 10 === 0
    ? end.replace(
        "</w:p>",
        '<w:ins w:id="9" w:author="Ed Nell" w:date="2026-01-02T00:00:00Z"><w:r><w:t> and more.</w:t></w:r></w:ins></w:p>',
      )
    : end,
);
const copy = zipSync({ ...files, "word/document.xml": strToU8(edited) }, { level: 6 });

describe("Word revisions", () => {
  bench("a 250,000-word review copy read and planned", () => {
    const review = readReview(copy);
    const shown = shownBeats(planReview(review, board, [snapshot], () => []));
    if (!shown.ok || shown.beats.length < 400) throw new Error("the edited scenes were not found");
    for (const p of shown.beats) sceneDiff(p);
  });
});
