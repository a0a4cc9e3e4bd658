// Board totals count every card's note on each change, and a note may come
// from anyone's file, so the text-level readers must stay linear even on
// broken markup. Run with `npx vitest bench --run src/writer`.
import { bench, describe } from "vitest";
import { extractBeatId } from "./finalizeNoteHtml";
import { noteWordCount } from "./noteWordCount";
import { countOpenGapsInHtml } from "./resolveGapInHtml";

const LONG_NOTE = `<span data-beat-id="0b6f5c1e-9a7d-4e2b-8c3f-5d6e7f8a9b0c" style="display:none"></span>${"<p>A sentence of <em>ordinary</em> prose, with a marker or two.</p>".repeat(5000)}`;
const BROKEN_TAGS = "<a b ".repeat(20000) + "</a ".repeat(20000);

let salt = 0;

describe("text-level note readers", () => {
  // A new suffix each run, so the cache never answers.
  bench("noteWordCount, 60,000-word note", () => {
    noteWordCount(`${LONG_NOTE}${salt++}`);
  });
  bench("noteWordCount, 40,000 unclosed tags", () => {
    noteWordCount(`${BROKEN_TAGS}${salt++}`);
  });
  bench("countOpenGapsInHtml and extractBeatId, unclosed tags", () => {
    countOpenGapsInHtml(`${BROKEN_TAGS}bw-gap`);
    extractBeatId(`${BROKEN_TAGS}data-beat-id`);
  });
});
