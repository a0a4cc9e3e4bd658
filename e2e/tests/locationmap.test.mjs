// The Location Map as a writer uses it: routes added from a place's panel
// read their distance and walking time on the map, a dragged marker is kept
// where it was put, the journeys the story makes are offered as routes (one
// taken, one set aside for good, through a rename), the timeline plays the
// story band over the map, and a space world flies
// a torch ship with the time at home and the time aboard.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { saveWithKeys } from "../lib/keys.mjs";
import { locationMapProject } from "../lib/locationMapProject.mjs";
import {
  addRoute,
  clickButton,
  dragMarker,
  openLocationMap,
  pillTexts,
  selectInList,
  spaceWorldWithTorchShip,
} from "../lib/locationMap.mjs";
import { waitFor } from "../lib/wait.mjs";

const SAVED_AT = "2026-12-01T09:00:00.000Z";
const board = (driver) => waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
const journeyPairs = (driver) =>
  driver.executeScript(`return [...document.querySelectorAll(".qm-locmap-list .qm-locmap-journey")].map((j) => j.dataset.pair)`);

describe("the Location Map", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("adds routes from a place, keeps a dragged marker, and answers the story's journeys", async () => {
    const { dirs, path, driver } = await launchWithProject(running, locationMapProject(), "The Valley.qlmr");
    await board(driver);
    await openLocationMap(driver);

    // Three journeys with no route: Ada Harbour → Mill → Tower, Bram Harbour → Keep.
    await waitFor("three suggested journeys", async () => (await journeyPairs(driver)).length === 3);

    await selectInList(driver, "Harbour");
    await addRoute(driver, { to: "Mill", distance: 20, mode: "On foot" });
    await waitFor("the route's label on the map", async () => (await pillTexts(driver)).includes("20 miles · 6.4 hours on foot"));
    assert.deepEqual(await journeyPairs(driver).then((p) => p), []);
    await clickButton(driver, "‹ All locations");
    assert.deepEqual((await journeyPairs(driver)).sort(), ["Harbour|Keep", "Mill|Tower"]);

    await dragMarker(driver, dirs, "Mill", 140, -90);

    // One journey taken as a route, one set aside.
    await driver.executeScript(
      `[...document.querySelector('.qm-locmap-list .qm-locmap-journey[data-pair="Harbour|Keep"]').querySelectorAll("button")].find((b) => b.textContent === "Add route").click()`,
    );
    await driver.executeScript(
      `[...document.querySelector('.qm-locmap-list .qm-locmap-journey[data-pair="Mill|Tower"]').querySelectorAll("button")].find((b) => b.textContent === "Not a route").click()`,
    );
    await waitFor("no journey left to suggest", async () => (await journeyPairs(driver)).length === 0);

    // Renamed, the set-aside pair stays set aside under the new name.
    await selectInList(driver, "Tower");
    await clickButton(driver, "Tower", ".qm-place-head");
    const nameField = await driver.findElement(By.css("input.qm-place-name"));
    await nameField.sendKeys(Key.END, " Hill", Key.ENTER);
    await waitFor(
      "Tower Hill's panel",
      async () => (await driver.findElements(By.css('.qm-locmap-place[data-location="Tower Hill"]'))).length > 0,
    );
    await clickButton(driver, "‹ All locations");
    assert.deepEqual(await journeyPairs(driver), []);

    // The timeline runs the story band over the map; stepping on moves the side panel's head with it.
    await clickButton(driver, "Timeline");
    const next = await waitFor(
      "the story band",
      async () => (await driver.findElements(By.css('.qm-locmap-band [aria-label="Next scene"]')))[0],
    );
    await next.click();
    await waitFor("the first step in the side panel", async () =>
      /^Scene 01 of 4/.test(await driver.executeScript(`return document.querySelector(".qm-locmap-sidehead strong")?.textContent ?? ""`)),
    );
    await clickButton(driver, "Timeline");

    const saved = await saveWithKeys(dirs, path, SAVED_AT);
    const map = saved.locationMap;
    const mill = map.places.Mill.at;
    assert.ok(Number.isFinite(mill.x) && Number.isFinite(mill.y), `Mill hand-placed: ${JSON.stringify(map.places.Mill)}`);
    assert.equal(map.places.Harbour?.at, undefined);
    const ends = map.routes.map((r) => [r.a, r.b, r.distance ?? null, r.mode ?? null]);
    assert.deepEqual(ends, [
      ["Harbour", "Mill", 20, "foot"],
      ["Harbour", "Keep", null, null],
    ]);
    assert.deepEqual(map.notRoutes, [["Mill", "Tower Hill"]]);
    // The rename reached both boards.
    assert.equal(saved.planners[0].slotLocations[3], "Tower Hill");
    assert.equal(saved.planners[1].slotLocations[0], "Tower Hill");
  });

  it("flies a torch ship between two stars in a space world", async () => {
    const { dirs, path, driver } = await launchWithProject(running, locationMapProject(), "Stars.qlmr");
    await board(driver);
    await openLocationMap(driver);

    await spaceWorldWithTorchShip(driver);
    await waitFor("the trip on the map", async () =>
      (await pillTexts(driver)).some((t) => t === "4.2 light-years · 5.9 yrs home · 3.5 yrs aboard"),
    );
    const lines = await driver.executeScript(`return document.querySelector(".qm-locmap-routes li").textContent`);
    assert.match(lines, /Torch ship, 1 g: .+ at home, .+ aboard\./);

    const saved = await saveWithKeys(dirs, path, SAVED_AT);
    const space = saved.locationMap.worlds.find((w) => w.kind === "space");
    assert.equal(space.unit, "light-years");
    assert.equal(space.craft[0].name, "Torch ship");
    assert.equal(saved.locationMap.places.Sol.world, space.id);
    const route = saved.locationMap.routes[0];
    assert.deepEqual([route.a, route.b, route.distance, route.craft], ["Sol", "Alpha Centauri", 4.2465, space.craft[0].id]);
  });
});
