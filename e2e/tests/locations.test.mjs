// The locations' records as a writer's files meet them: a damaged file (mistyped
// route fields, a route from a place to itself, a place called "__proto__", a
// remote photo, features at the very ends of a route) opens and saves in shape,
// and stays exactly so across a restart. Add ▸ Location puts a new location on
// every card's list, and choosing it on a card saves it in both places.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchApp, launchWithProject } from "../lib/app.mjs";
import { saveWithKeys } from "../lib/keys.mjs";
import { cardField } from "../lib/board.mjs";
import { waitFor } from "../lib/wait.mjs";

const BOARD_ID = "5a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";
const CONTAINER = "6b2c3d4e-5f6a-4b7c-9d8e-0f1a2b3c4d5e";
const SAVED_AT = "2024-06-01T09:00:00.000Z";
const PNG = "data:image/png;base64,iVBORw0KGgo=";
const PEAK = { v: 1, kind: "peak", choices: {}, seed: 1, heightM: null, widthKm: null, turn: 30, tilt: 52 };

// Read from JSON text: an object literal's "__proto__" would set the prototype, not make a key.
const HOSTILE_PLACES =
  '{"__proto__": {"world": "world-1", "at": {"x": 3, "y": "4"}}, "Harbour": {"pin": {"lat": 50.1, "lng": -5.5, "address": 12}}}';

function project() {
  return {
    version: 2,
    containerId: CONTAINER,
    savedAt: SAVED_AT,
    planners: [
      {
        id: BOARD_ID,
        name: "The Coast",
        slotIds: [-1, -1],
        slotUids: [`${BOARD_ID}-c0`, `${BOARD_ID}-c1`],
        titles: ["Landing", "The climb"],
        notes: [null, null],
        slotLocations: ["Harbour", null],
        chapterTitles: ["Part One", null],
      },
    ],
    activeId: BOARD_ID,
    locationMap: {
      worlds: [{ id: "world-1", name: "Coast", kind: "invented", unit: "miles", look: "dark" }, { name: "no id" }],
      places: JSON.parse(HOSTILE_PLACES),
      routes: [
        {
          id: "rt-1",
          a: "Harbour",
          b: "__proto__",
          distance: "10",
          time: 2,
          timeUnit: 5,
          mode: ["foot"],
          note: { text: "x" },
          crossing: "lava",
          drawn: true,
        },
        { id: "rt-2", a: "Harbour", b: "Harbour", distance: 4 },
        {
          id: "rt-3",
          a: "Harbour",
          b: "Mill",
          features: [
            { id: "wf-0", look: { kind: "peak" }, at: 0 },
            { id: "wf-1", look: { kind: "peak" }, at: 1, snap: "https://example.org/peak.png" },
          ],
        },
      ],
      notRoutes: [["Mill", "Mill"]],
    },
    locationProfiles: { Harbour: { notes: "gulls", photo: "https://example.org/harbour.jpg", gallery: [PNG, "http://example.org/x.png"] } },
    extraLocations: [" Mill ", "Mill", ""],
    savedBy: "1.11.7",
  };
}

const expected = {
  locationMap: {
    worlds: [{ id: "world-1", name: "Coast", kind: "invented", unit: "miles" }],
    places: JSON.parse(
      '{"__proto__": {"world": "world-1", "pin": null}, "Harbour": {"world": null, "pin": {"lat": 50.1, "lng": -5.5, "address": null}}}',
    ),
    routes: [
      {
        id: "rt-1",
        a: "Harbour",
        b: "__proto__",
        distance: null,
        time: 2,
        timeUnit: null,
        mode: null,
        note: null,
        crossing: null,
        drawn: true,
      },
      {
        id: "rt-3",
        a: "Harbour",
        b: "Mill",
        features: [
          { id: "wf-0", look: PEAK, snap: null, frame: null, at: 0, past: null, passM: null, heldHours: null },
          { id: "wf-1", look: PEAK, snap: null, frame: null, at: 1, past: null, passM: null, heldHours: null },
        ],
      },
    ],
  },
  locationProfiles: { Harbour: { notes: "gulls", photo: null, entries: [], gallery: [PNG] } },
  extraLocations: ["Mill"],
};

/** The three keys as the file holds them, read as text so a "__proto__" key stays a key. */
const threeKeys = (saved) =>
  JSON.stringify({ locationMap: saved.locationMap, locationProfiles: saved.locationProfiles, extraLocations: saved.extraLocations });
const LOCATION_CHIP = `.qm-chip-button[title^="This scene's location"]`;
const board = (driver) => waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);

describe("locations in the project file", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("opens a damaged file in shape, saves it so, and a restart, reopen and save change nothing", async () => {
    const { app: first, dirs, path, driver } = await launchWithProject(running, project(), "The Coast.qlmr");
    await board(driver);

    const saved = await saveWithKeys(dirs, path, SAVED_AT);
    assert.equal(threeKeys(saved), JSON.stringify(expected));

    await first.quit({ keepDirs: true });
    running.splice(running.indexOf(first), 1);
    const again = await launchApp({ args: [path], dirs });
    running.push(again);
    await board(again.driver);
    const resaved = await saveWithKeys(dirs, path, saved.savedAt);
    assert.equal(threeKeys(resaved), JSON.stringify(expected));
  });

  it("offers a location added from the menu on a card, and the save has it in the list and on the card", async () => {
    const plain = { ...project(), locationMap: undefined, locationProfiles: undefined, extraLocations: [] };
    plain.planners = [{ ...plain.planners[0], slotLocations: [null, null] }];
    const { dirs, path, driver } = await launchWithProject(running, plain, "Quay.qlmr");
    await board(driver);
    await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-add-location"))`);
    const field = await waitFor("the New Location dialog", async () => (await driver.findElements(By.css(".qm-quickadd-field")))[0]);
    await field.sendKeys("Harbour", Key.ENTER);
    await waitFor("the dialog closed", async () => (await driver.findElements(By.css(".qm-quickadd"))).length === 0);

    await (await cardField(driver, 1, LOCATION_CHIP.slice(1))).click();
    const picker = await waitFor(
      "the location picker",
      async () => (await driver.findElements(By.css('[data-slot="1"] .qm-picker-input[placeholder="location…"]')))[0],
    );
    await picker.sendKeys("Harb");
    const row = await waitFor("Harbour offered", async () => {
      const rows = await driver.findElements(By.css('[data-slot="1"] .qm-picker-list .qm-menu-row'));
      for (const r of rows) if ((await r.getText()) === "Harbour") return r;
      return null;
    });
    await driver.actions().move({ origin: row }).press().release().perform();
    await waitFor("Harbour on the card", () =>
      driver.executeScript(
        `return document.querySelector(arguments[0])?.textContent.includes("Harbour")`,
        `[data-slot="1"] ${LOCATION_CHIP}`,
      ),
    );

    const saved = await saveWithKeys(dirs, path, SAVED_AT);
    assert.deepEqual(saved.extraLocations, ["Harbour"]);
    assert.equal(saved.planners[0].slotLocations[1], "Harbour");
  });
});
