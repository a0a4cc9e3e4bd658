// The project the How-to Guide's pictures are taken on: the lighthouse cast's
// board with a few scenes written, their places, a question and a plant.
import { CAST_BOARD_ID, castProject } from "./castProject.mjs";
import { arcsOn } from "./arcRecord.mjs";

const PROSE = [
  "<p>The lamp died at a quarter past two. Ada counted the dark the way she counted turns: one, two, three, and still no beam swept the water.</p><p>Below, someone was knocking at the tower door.</p>",
  "<p>The boat lay on its side in the shallows, its name half under the foam. Dov was already wading out, a coil of rope on his shoulder.</p>",
  "<p>Bram turned the ledger towards the lamp. Three winters of oil, and every page signed in a hand that was not his own.</p>",
];

const PLACES = ["The tower", "The rocks", "The tower", "The inn", "The harbour", "The chapel", "The inn", "The tower", null];

const arc = arcsOn(CAST_BOARD_ID);

/** The project. */
export function guideProject() {
  const project = castProject();
  const [board] = project.planners;
  board.name = "The Lighthouse Year";
  board.notes = board.titles.map((t, i) => (t === null ? null : (PROSE[i] ?? null)));
  board.slotLocations = PLACES;
  board.guideCurve = [0.6, 0.8, 0.4, 0.3, 0.7, 0.9, 0.5, 0.8, null];
  board.targetWordCount = 60000;
  project.storyQuestions = [
    arc(
      "sq-1",
      { text: "Who put out the lamp?", type: "mystery", status: "open", raisedAt: 0, stages: [], answeredAt: null },
      0,
      [3],
      null,
    ),
  ];
  project.plantPayoffs = [
    arc(
      "pp-1",
      { name: "The forged signatures", type: "object", status: "paid-off", plantedAt: 2, appearances: [], payoffAt: 5 },
      2,
      [],
      5,
    ),
  ];
  return project;
}
