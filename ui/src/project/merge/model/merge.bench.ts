// @vitest-environment jsdom
// The fingerprint of a 250,000-word project and the change list against a
// copy of it with 50 rewritten scenes: in the comparison alone, and from the
// copy's text through the load rules with the real note sanitiser.

import { bench, describe } from "vitest";
import { sanitizeNoteHtml } from "../../../writer/model";
import { changeItems } from "./changeItems";
import { fingerprint, fingerprintOf } from "./fingerprint";
import { readMergeCopy } from "./readMergeCopy";
import { LARGE_WORDS, largeProject, withEditedScenes } from "./testLargeProject";

const mine = largeProject();
const theirs = withEditedScenes(mine, 50);
const sent = fingerprintOf(mine);
const text = JSON.stringify(
  { ...theirs, collaborator: { name: "Ben", createdAt: "2026-12-20T08:00:00.000Z" }, baseSnapshot: sent },
  null,
  2,
);
const rows = changeItems({ theirs, mine, sent, who: "Ben" });
if (rows.length !== 5 || rows.some((r) => r.kind !== "slot-changed"))
  throw new Error(`unexpected rows: ${JSON.stringify(rows.map((r) => r.label))}`);

describe(`a project of ${LARGE_WORDS.toLocaleString("en")} words (${(text.length / 1_048_576).toFixed(1)} MB as a copy)`, () => {
  bench("fingerprint (under 300 ms)", () => {
    fingerprint(mine);
  });

  bench("change list against a copy with 50 edited scenes (under 1 s)", () => {
    changeItems({ theirs, mine, sent, who: "Ben" });
  });

  bench(
    "the copy's text read for merging: parse, load rules, sanitiser, change list (under 1 s)",
    () => {
      const read = readMergeCopy(text, null, mine, { sanitize: sanitizeNoteHtml });
      if (!read.ok) throw new Error(read.error);
    },
    { iterations: 5 },
  );
});
