// Creating the largest starter's project: "tv-season", 100 slots and ten
// episode tracks on one board, then normalised as the session opens it.
// The dialog's Create Project should feel instant (well under 100 ms).

import { bench, describe } from "vitest";
import { normaliseBoard } from "../../../planner/model";
import { starterById } from "./starterCatalogue";
import { createProjectFromStarter } from "./createProjectFromStarter";
import { stageSheetLookup } from "./structureStages";

const season = starterById("tv-season")!;
const options = {
  keepWritingRecord: false,
  writingStyle: "script" as const,
  storyName: "Harbour Lights",
  scriptPaper: "letter" as const,
  schedule: { on: true, target: 55, deadline: null },
};

describe("a new project from a starter", () => {
  bench("tv-season: build the board", () => {
    createProjectFromStarter(season, options, stageSheetLookup);
  });

  bench("tv-season: build and normalise the board", () => {
    const { boards } = createProjectFromStarter(season, options, stageSheetLookup);
    for (const b of boards) normaliseBoard(b);
  });
});
