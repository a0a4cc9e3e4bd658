import { bench, describe } from "vitest";
import type { Board } from "../../planner/model";
import { scriptPageRatios } from "./pageRatios";

// A feature-length screenplay: 120 scenes of action and speech, about 24,000 words and 120 pages.
const scene = (i: number) =>
  [
    `<p class="s-slug">INT. HARBOUR OFFICE - NIGHT ${i}</p>`,
    `<p class="s-action">Rain beats on the glass while the ledger lies open on the desk and nobody reaches for it.</p>`,
    `<p class="s-char">MARA</p>`,
    `<p class="s-dial">You kept the tide tables. Every one of them, back to the year the ferry stopped.</p>`,
    `<p class="s-char">TOM</p>`,
    `<p class="s-dial">Someone had to remember when the water came in.</p>`,
  ]
    .join("")
    .repeat(4);
const board = {
  id: "s",
  name: "Film",
  writingStyle: "script",
  slotIds: Array.from({ length: 120 }, () => -1),
  slotUids: Array.from({ length: 120 }, (_, i) => `u${i}`),
  titles: Array.from({ length: 120 }, (_, i) => `Scene ${i}`),
  notes: Array.from({ length: 120 }, (_, i) => scene(i)),
  slotModes: Array.from({ length: 120 }, () => "writing"),
} as Board;

describe("words per page measured on a save", () => {
  bench("a 120-scene screenplay", () => {
    scriptPageRatios("ns", [board]);
  });
});
