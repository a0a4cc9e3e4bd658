// Character colours as a writer meets them: a project from before the
// palette opens with its character in her palette colour, a new character
// whose colour would be hers gets the first free one, and both are in the
// file after Ctrl+S. The scene card's Motivations dialog links an entry to
// the scene, and the file keeps it in the scene and in her profile.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { cardField } from "../lib/board.mjs";
import { saveWithKeys } from "../lib/keys.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { waitFor } from "../lib/wait.mjs";
import { CHARACTER_PALETTE, characterColor } from "../../ui/src/kit/palettes.ts";

const BOARD_ID = "5b1c7d2e-3f4a-4b5c-8d6e-7f8091a2b3c4";
const CONTAINER = "6c2d8e3f-4a5b-4c6d-9e7f-8091a2b3c4d5";

// The palette and the hash by which a name takes one of its colours are the interface's own, read from its source.
const hashed = (name) => characterColor(name);

/** A name whose hashed colour is the same as `name`'s. */
function clashingName(name) {
  for (let i = 0; ; i++) if (hashed(`Ren ${i}`) === hashed(name)) return `Ren ${i}`;
}

function project() {
  return {
    version: 2,
    containerId: CONTAINER,
    savedAt: "2024-03-01T09:00:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "The Quay",
        slotIds: [-1, -1, null],
        slotUids: [`${BOARD_ID}-c0`, `${BOARD_ID}-c1`, null],
        titles: ["Mara waits", "The boat comes in", null],
        notes: [null, null, null],
        sceneChars: [["Mara"], null, null],
        chapterTitles: ["Part One", null, null],
      },
    ],
    activeId: BOARD_ID,
    charColors: { Mara: "#ef4444" },
    savedBy: "1.11.7",
  };
}

describe("characters on the board", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("saves an old default colour as the palette's and gives a clashing new character the first free colour", async () => {
    const { dirs, path, driver } = await launchWithProject(running, project(), "The Quay.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    const mara = hashed("Mara");
    await waitFor("Mara's chip in her palette colour", () =>
      driver.executeScript(
        `return [...document.querySelectorAll('[data-slot="0"] .qm-char')].some((c) => c.textContent.includes("Mara") && getComputedStyle(c).backgroundColor === arguments[0])`,
        `rgb(${[1, 3, 5].map((i) => parseInt(mara.slice(i, i + 2), 16)).join(", ")})`,
      ),
    );

    const ren = clashingName("Mara");
    const field = await cardField(driver, 1, "qm-card-chars .qm-picker-input");
    await field.click();
    await field.sendKeys(ren, Key.ENTER);
    await waitFor(`${ren} on the second card`, () =>
      driver.executeScript(
        `return [...document.querySelectorAll('[data-slot="1"] .qm-char')].some((c) => c.textContent.includes(arguments[0]))`,
        ren,
      ),
    );

    const saved = await saveWithKeys(dirs, path, "2024-03-01T09:00:00.000Z");
    assert.equal(saved.charColors.Mara, mara);
    assert.equal(
      saved.charColors[ren],
      CHARACTER_PALETTE.find((c) => c !== mara),
    );
    assert.deepEqual(saved.extraChars, [ren]);
    assert.deepEqual(saved.planners[0].sceneChars.slice(0, 2), [["Mara"], [ren]]);

    // A motivation for Mara in the first scene, through the card's Motivations dialog.
    await (await cardField(driver, 0, "qm-row-action")).click();
    const entry = await waitFor("the motivations dialog", async () => (await driver.findElements(By.css(".qm-cm-add .qm-cm-input")))[0]);
    await entry.sendKeys("To see the boat before anyone else", Key.ENTER);
    await waitFor("the entry listed", async () => (await driver.findElements(By.css(".qm-cm-entry"))).length === 1);
    await waitFor("the dialog to settle", () => driver.executeScript("return document.getAnimations().length === 0"));
    await saveScreenshot(driver, "characters-motivations.png");
    await (await driver.findElement(By.css(".qm-cm .qm-button-primary"))).click();
    await waitFor("the dialog to close", async () => (await driver.findElements(By.css(".qm-cm"))).length === 0);

    const after = await saveWithKeys(dirs, path, "2024-03-01T09:00:00.000Z");
    const scene = after.planners[0].slotCharMotivations[0];
    assert.deepEqual(Object.keys(scene), ["Mara"]);
    assert.equal(scene.Mara[0].text, "To see the boat before anyone else");
    const [profile] = after.charProfiles.Mara;
    assert.equal(profile.id, scene.Mara[0].id);
    assert.deepEqual([profile.sceneRefs, profile.sceneRefUids, profile.sceneRefBoardIds], [[0], [`${BOARD_ID}-c0`], [BOARD_ID]]);
  });
});
