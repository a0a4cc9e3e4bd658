// The Character Map's timeline as a writer follows it: the story band under
// the map steps scene by scene, a character fades in where they first
// appear, and choosing a character keeps only the scenes they are in.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { arrangedAtRest, clickMapTool, openCharacterMap } from "../lib/charmap.mjs";
import { chooseOnMap, storyStepsProject } from "../lib/storyStepsProject.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { waitFor } from "../lib/wait.mjs";

const header = (driver) =>
  driver.executeScript(`
    const t = document.querySelector(".qm-charmap-timeline-text");
    return t ? [t.querySelector("strong").textContent, t.querySelector(".qm-charmap-muted").textContent] : null;`);
// A character's node may be drawn again a moment after the header changes, so it is waited for.
const opacityOf = async (driver, name) =>
  (
    await waitFor(`${name}'s node`, async () => {
      const o = await driver.executeScript(
        `const g = [...document.querySelectorAll(".qm-charmap-node")].find((n) => n.dataset.name === arguments[0]);
         return g ? Number(g.getAttribute("opacity") ?? 1) : null;`,
        name,
      );
      return o === null ? null : [o];
    })
  )[0];
const bandButton = (driver, label) => driver.findElement(By.css(`.qm-storyband button[aria-label="${label}"]`));

describe("the story band under the Character Map", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("steps through the scenes, fades a character in where they first appear and follows a chosen one", async () => {
    const { dirs, driver } = await launchWithProject(running, storyStepsProject(), "The Lighthouse Year.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);
    await openCharacterMap(driver);
    await arrangedAtRest(driver);
    await clickMapTool(driver, "Timeline");
    await waitFor("the story band", async () => (await driver.findElements(By.css(".qm-storyband-step"))).length === 8);
    assert.deepEqual((await header(driver))[0], "Before Scene 1");

    await bandButton(driver, "Next scene").click();
    await waitFor("the first scene", async () => (await header(driver))[0] === "Scene 01 of 8 scenes · 3 characters");
    assert.equal((await header(driver))[1], "The lamp failed at ten past nine, and the whole coast went dark with it. More followed.");
    assert.equal(await opacityOf(driver, "Finn"), 0.1, "Finn has not appeared yet");

    // The arrow keys step on, as a writer presses them with the map in front.
    await driver.findElement(By.css(".qm-charmap-canvas")).click();
    const win = (await mainWindow(dirs)).id;
    await pressKeys(win, "Right", "Right");
    await waitFor("the third scene", async () => (await header(driver))[0] === "Scene 03 of 8 scenes · 2 characters");
    assert.equal(await opacityOf(driver, "Finn"), 1, "Finn is there in the keeper's ledger scene");
    await pressKeys(win, "Right");
    await waitFor("the fourth scene", async () => (await header(driver))[0].startsWith("Scene 04 of 8"));
    assert.equal(await opacityOf(driver, "Finn"), 0.45, "Finn has appeared but is away");

    // Choosing Finn keeps only his scene on the band; the position moves to it.
    await chooseOnMap(driver, "Finn");
    await waitFor("Finn's summary", async () => {
      const s = await driver.findElements(By.css(".qm-storyband-summary"));
      return s.length > 0 && (await s[0].getText()) === "In 1 of 8 scenes";
    });
    assert.equal((await driver.findElements(By.css(".qm-storyband-step"))).length, 1);
    await waitFor("the band snapped to Finn's scene", async () => (await header(driver))[0].startsWith("Scene 03 of 8"));
    await driver.findElement(By.xpath(`//*[contains(@class,"qm-storyband")]//button[normalize-space(.)="Show gaps"]`)).click();
    await waitFor("every scene again", async () => (await driver.findElements(By.css(".qm-storyband-step"))).length === 8);
  });
});
