// The place panel as the docs show it: the Harbour of an invented valley
// with its routes (one on a Roman road, with its time table), the scenes
// set there, the plot thread planted in one, and the people who were there.
import { locationMapProject, MAP_BOARD_ID } from "../lib/locationMapProject.mjs";
import { openLocationMap, selectInList } from "../lib/locationMap.mjs";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest } from "../lib/wait.mjs";

function project() {
  const p = locationMapProject();
  const story = p.planners[0];
  story.titles.push("Nets at dawn");
  story.slotIds.push(-1);
  story.slotUids.push(`${MAP_BOARD_ID}-c4`);
  story.notes.push(null);
  story.slotLocations.push("Harbour");
  story.sceneChars.push(["Cleo", "Ada"]);
  story.slotSynopses = [
    "Ada and Bram land in the rain and are not met.",
    null,
    null,
    null,
    "Cleo mends the nets and tells Ada who came ashore last winter.",
  ];
  p.plantPayoffs = [
    {
      id: "pp-lantern",
      name: "The cracked lantern",
      type: "object",
      status: "open",
      plantedAt: 0,
      stackIdx: null,
      cardUid: `${MAP_BOARD_ID}-c0`,
      boardId: MAP_BOARD_ID,
      appearances: [],
      stageCardUids: null,
      payoffAt: null,
      endCardUid: null,
      notes: "",
      plannerIds: [MAP_BOARD_ID],
    },
  ];
  p.locationMap = {
    worlds: [{ id: "world-1", name: "The Valley", kind: "invented", unit: "miles" }],
    places: Object.fromEntries(["Harbour", "Mill", "Keep", "Tower"].map((n) => [n, { world: "world-1", pin: null }])),
    routes: [
      { id: "rt-1", a: "Harbour", b: "Mill", distance: 20, mode: "foot", surface: { id: "road", era: "roman" } },
      { id: "rt-2", a: "Keep", b: "Harbour", distance: 12, mode: "horse" },
      { id: "rt-3", a: "Mill", b: "Tower", distance: 9, mode: "foot" },
    ],
  };
  return p;
}

const running = [];
try {
  const { driver } = await launchForPictures(running, project(), "The Valley.qlmr", 5);
  await openLocationMap(driver);
  await selectInList(driver, "Harbour");
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "place-panel.png"));
} finally {
  for (const app of running) await app.quit();
}
