// Runs without a DOM, as in a worker: the helpers must fall back safely.
import { describe, expect, it } from "vitest";
import { cleanPastedHtml } from "./cleanPastedHtml";
import { extractBeatId, finalizeNoteHtml } from "./finalizeNoteHtml";
import { noteHtmlToText, noteWordCount } from "./noteWordCount";
import { countOpenGapsInHtml, flattenGapsForExport } from "./resolveGapInHtml";
import { removeEditorDecorations } from "./noteToEditorHtml";
import { sanitizeNoteHtml } from "./sanitizeNoteHtml";

describe("without an HTML parser", () => {
  it.each([
    ["sanitizeNoteHtml keeps only escaped text", () => sanitizeNoteHtml('<p>a & b<img src=x onerror="alert(1)"></p>'), "a &amp; b"],
    ["cleanPastedHtml keeps only escaped text", () => cleanPastedHtml("<b>x</b><script>y</script>"), "xy"],
    ["noteHtmlToText removes the tags", () => noteHtmlToText('<p title="a>b">one</p><p>two</p>'), "onetwo"],
    [
      "flattenGapsForExport removes zero-width characters only",
      () => flattenGapsForExport('<span class="bw-gap">[…]</span>\u200B'),
      '<span class="bw-gap">[…]</span>',
    ],
    [
      "removeEditorDecorations drops cue marks and zero-width spaces",
      () => removeEditorDecorations('<p class="s-char" data-auto-contd="">A\u200B</p>'),
      '<p class="s-char">A</p>',
    ],
  ])("%s", (_label, run, expected) => {
    expect(run()).toBe(expected);
  });

  it.each([
    [
      "counts open gaps",
      () =>
        countOpenGapsInHtml(
          '<span class="bw-gap" data-gap-id="g1">[…]</span><span class="bw-gap" data-gap-id="g2" data-gap-filled="1">x</span>',
        ),
      1,
    ],
    ["counts words", () => noteWordCount("<p>one two</p><p>three</p>"), 3],
    ["reads the beat id", () => extractBeatId(finalizeNoteHtml("<p>x</p>", "abc-123")), "abc-123"],
  ])("still %s", (_label, run, expected) => {
    expect(run()).toBe(expected);
  });
});
