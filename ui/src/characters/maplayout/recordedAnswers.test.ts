// Whole answers of generated casts, recorded once and compared exactly: any
// change to how the engine works must leave every position, shape and count as
// it was. Re-record only for a change meant to move characters:
//   QM_RECORD_ANSWERS=1 npx vitest run src/characters/maplayout/recordedAnswers.test.ts

import { readFileSync, writeFileSync } from "node:fs";
import { afterAll, describe, expect, it } from "vitest";
import { arrangeCharacterMap } from "./arrangeCharacterMap";
import type { LayoutAnswer, LayoutView } from "./layoutModel";
import { generatedCast } from "./testing/castModel";

const FILE = new URL("./testing/recordedAnswers.json", import.meta.url);
const RECORDING = process.env.QM_RECORD_ANSWERS === "1";
// The largest casts run every try of an arrangement; on a busy machine that takes a while.
const ARRANGING = 120_000;

// size, relationships, groups, seed: a small cast that settles early, middling ones, and the
// large cast the map is measured with, whose repairs end on their count of moves.
const CASTS: [number, number, number, number][] = [
  [12, 18, 2, 3],
  [40, 70, 4, 11],
  [90, 120, 6, 5],
  [200, 300, 8, 7],
];
const VIEWS: LayoutView[] = ["onion", "topdown"];

const cases = CASTS.flatMap(([size, links, groups, seed]) =>
  VIEWS.map((view) => ({
    key: `${view} ${size}/${links}/${groups} seed ${seed}`,
    model: () => generatedCast(size, links, groups, view, seed),
  })),
);

const recorded: Record<string, LayoutAnswer> = RECORDING ? {} : JSON.parse(readFileSync(FILE, "utf8"));

describe("arrangements of generated casts, against their recorded answers", () => {
  afterAll(() => {
    if (RECORDING) writeFileSync(FILE, JSON.stringify(recorded, null, 1) + "\n");
  });
  it.each(cases)(
    "$key",
    ({ key, model }) => {
      const answer = JSON.parse(JSON.stringify(arrangeCharacterMap(model()))) as LayoutAnswer;
      if (RECORDING) recorded[key] = answer;
      else expect(answer).toStrictEqual(recorded[key]);
    },
    ARRANGING,
  );
});
