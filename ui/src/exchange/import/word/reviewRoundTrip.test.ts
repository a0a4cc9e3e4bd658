import { describe, expect, it } from "vitest";
import { emptyCompileMeta } from "../../compile/compileMeta";
import type { Beat } from "../../compile/compileOrder";
import { buildExportSnapshot } from "../../compile/exportSnapshot";
import { compileDocx } from "../../docx/compileDocx";
import { NO_CHANGES, planReview, shownBeats } from "./planReview";
import { readReview } from "./readReview";
import { reviewBoard, type CardSpec } from "./reviewTesting";

const cards: CardSpec[] = [
  {
    beatId: "0f8c2b6e-1111-4a4a-9999-aaaaaaaaaaaa",
    title: "Arrival",
    html: "<p>First <b>bold</b> words.</p><p>And a second &amp; last.</p>",
  },
  { beatId: "0f8c2b6e-1111-4a4a-9999-bbbbbbbbbbbb", title: "Leaving", html: "<p>Only <i>one</i> paragraph.</p>" },
];

function reviewCopy(): { bytes: Uint8Array; beats: Beat[] } {
  const board = reviewBoard(cards);
  const beats = board.notes!.map((html, k): Beat => ({
    slotIdx: k,
    stackIdx: null,
    title: cards[k].title,
    html: html!,
    isResearch: false,
    words: 4,
  }));
  const bytes = compileDocx({
    title: "The Glass Room",
    meta: { ...emptyCompileMeta(), author: "Ann Lee" },
    writingStyle: "book",
    chapters: [{ name: "One", beats }],
    watermark: null,
    anchors: true,
    exportId: "exp-42",
    trackChanges: true,
  });
  return { bytes, beats };
}

describe("a review copy read back as it was written", () => {
  it("finds every scene by its bookmark, with its text and looks, and no change in it", () => {
    const { bytes, beats } = reviewCopy();
    const review = readReview(bytes);
    expect(review.exportId).toBe("exp-42");
    expect(review.beats.map((b) => [b.id, b.returned])).toEqual([
      [cards[0].beatId, ["First bold words.", "And a second & last."]],
      [cards[1].beatId, ["Only one paragraph."]],
    ]);
    expect(review.beats[0].paragraphs[0].map((run) => [run.text, run.b])).toEqual([
      ["First ", false],
      ["bold", true],
      [" words.", false],
    ]);
    const snapshot = buildExportSnapshot([{ name: "One", beats }], () => "draft1", "The Glass Room", "exp-42", "2026-01-01T00:00:00.000Z");
    const planned = planReview(review, reviewBoard(cards), [snapshot], () => []);
    expect(planned.map((p) => [p.plan.kind, p.plan.untracked])).toEqual([
      ["clean", false],
      ["clean", false],
    ]);
    expect(shownBeats(planned)).toEqual({ ok: false, message: NO_CHANGES });
  });
});
