// The Stem Studio as the docs show it: a book with stems, the studio open on
// a line pinned in the manuscript, its place's photo showing through.
import { By } from "selenium-webdriver";
import { stemsProject } from "../lib/stemsProject.mjs";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const running = [];
try {
  const { driver } = await launchForPictures(running, stemsProject(), "The Salt House.qlmr", 3);
  await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-open-stem-studio"))`);
  await waitFor("the studio's library", async () => (await driver.findElements(By.css(".qm-studio-libtile"))).length === 3);
  await driver.executeScript(
    `document.querySelector('.qm-studio-libtile [data-note-id="pn-1714554000000-s001"] .qm-notes-tile-body').click()`,
  );
  await driver.executeScript(`[...document.querySelectorAll(".qm-studio-tile")].find((b) => b.textContent === "Location")?.click()`);
  await waitFor(
    "the photo controls",
    async () => (await driver.findElements(By.css('.qm-studio-design input[type="range"]'))).length === 1,
  );
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "stem-studio.png"));
} finally {
  for (const app of running) await app.quit();
}
