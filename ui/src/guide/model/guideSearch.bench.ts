// What one key press in the guide's search field costs: the query so far
// searched over every guide and step, with the excerpts of the listed
// steps. Measured over this build's content and over a manual of the full
// size (about 700 steps and 270 KB of text, made by repeating this build's
// steps); the target is under 10 ms a key.

import { bench, describe } from "vitest";
import { GUIDE_CONTENT } from "../content";
import type { GuideGroup } from "./guideRecords";
import { buildGuideIndex, searchGuides } from "./guideSearch";

const TYPED = "restore an earlier version of the board";
const KEYS = Array.from({ length: TYPED.length }, (_, i) => TYPED.slice(0, i + 1));

function fullSized(groups: readonly GuideGroup[]): GuideGroup[] {
  const steps = groups.flatMap((g) => g.guides.flatMap((guide) => guide.steps));
  const guides = Array.from({ length: 64 }, (_, i) => ({
    id: `guide-${i}`,
    title: `Guide ${i}`,
    summary: groups[i % groups.length].guides[0].summary,
    example: "Any project.",
    steps: Array.from({ length: 11 }, (_, j) => {
      const s = steps[(i * 11 + j) % steps.length];
      // Each step about 390 characters, as a full manual's are.
      return { id: `s${String(j + 1).padStart(2, "0")}`, text: `${s.text} ${steps[(i + j + 7) % steps.length].text}`.slice(0, 390) };
    }),
  }));
  return [{ id: "all", label: "All", guides }];
}

describe("guide search, one key", () => {
  const own = buildGuideIndex(GUIDE_CONTENT);
  const full = buildGuideIndex(fullSized(GUIDE_CONTENT));
  let k = 0;
  bench("this build's content", () => {
    searchGuides(own, KEYS[k++ % KEYS.length]);
  });
  bench("a full-sized manual (704 steps)", () => {
    searchGuides(full, KEYS[k++ % KEYS.length]);
  });
});
