// The Location Map's place panel as a writer uses it: a route added from the
// panel reads its distance and walking time on the map, the way editor of
// its row changes that time on the label and in the time table, a new scene
// is set here, the panel lists the place's scenes, plot thread and people,
// and a scene opens from it; Ctrl+S writes the route's way and the scene.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { saveWithKeys } from "../lib/keys.mjs";
import { MAP_BOARD_ID, locationMapProject } from "../lib/locationMapProject.mjs";
import { addRoute, choose, clickButton, openLocationMap, pillTexts, selectInList } from "../lib/locationMap.mjs";
import { waitFor } from "../lib/wait.mjs";

const SAVED_AT = "2026-12-01T09:00:00.000Z";

/** The map's two-board story, its Harbour scene with a synopsis and a plant planted there. */
function project() {
  const p = locationMapProject();
  p.planners[0].slotSynopses = ["Ada and Bram land in the rain.", null, null, null];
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
  return p;
}

const panelText = (driver, selector) =>
  driver.executeScript(`return document.querySelector(".qm-locmap-place " + arguments[0])?.textContent ?? ""`, selector);

describe("the place panel", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("adds a route with its way and times, sets a scene here, lists the place's story and opens a scene", async () => {
    const { dirs, path, driver } = await launchWithProject(running, project(), "The Valley.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openLocationMap(driver);
    await selectInList(driver, "Harbour");

    // Harbour has a scene and people, so it lists its sections rather than getting started.
    assert.equal(await panelText(driver, ".qm-place-counts"), "1 scene · 2 characters");
    assert.equal(await panelText(driver, '[aria-label="Who was here"] .qm-place-people'), "Ada 1Bram 1");
    assert.equal(await panelText(driver, ".qm-place-threads"), "PlantThe cracked lanternPlanted");

    await addRoute(driver, { to: "Mill", distance: 20, mode: "On foot" });
    await waitFor("the route's label on the map", async () => (await pillTexts(driver)).includes("20 miles · 6.4 hours on foot"));

    // A Roman road holds a walker to 30 km a day: the same 6.4 hours of walking take more than a day.
    await choose(driver, "Way", "Road");
    await choose(driver, "Era", "Roman");
    const roman = "20 miles · 1.1 days on foot (6.4 hours walking) · on a road, roman";
    await waitFor("the label on a Roman road", async () => (await pillTexts(driver)).includes(roman));
    assert.equal(await panelText(driver, ".qm-place-times tr.is-own"), "On foot1.1 days (6.4 hours walking)");
    assert.match(await panelText(driver, ".qm-place-routebody"), /Road: 5 km\/h, a day on a Roman road/);

    await clickButton(driver, "+ New scene here", ".qm-locmap-place");
    await waitFor("the new scene under Not in a chapter yet", async () =>
      (await panelText(driver, '[aria-label="What happens here"]')).includes("Not in a chapter yetScene"),
    );
    assert.match(await panelText(driver, '[aria-label="What happens here"] .qm-place-sectionhead'), /What happens here 2/);

    const saved = await saveWithKeys(dirs, path, SAVED_AT);
    const route = saved.locationMap.routes.find((r) => r.a === "Harbour" && r.b === "Mill");
    assert.deepEqual([route.distance, route.mode, route.surface], [20, "foot", { id: "road", era: "roman" }]);
    const story = saved.planners.find((b) => b.id === MAP_BOARD_ID);
    assert.equal(story.slotLocations.filter((l) => l === "Harbour").length, 2, JSON.stringify(story.slotLocations));
    assert.equal(saved.planners[1].slotLocations.filter((l) => l === "Harbour").length, 0, "the other board is left alone");

    // The story's scene opens from the panel in the Beat Writer.
    await driver.executeScript(
      `[...document.querySelectorAll(".qm-place-scene")].find((b) => b.textContent.includes("The crossing")).click()`,
    );
    await waitFor("the Beat Writer on the scene", async () => (await driver.findElements(By.css(".bw-editor"))).length > 0);
    assert.equal((await driver.findElements(By.css(".qm-locmap"))).length, 0, "the map gave way to the scene");
  });
});
