// The Continuity panel as the docs show it, on a story told out of order:
// the Checks tab with its warnings and the writer's own items, the Days tab
// after one scene was taken as a flashback, and the cards' day marks.
import { By } from "selenium-webdriver";
import { CONTINUITY_PANEL, openContinuity } from "../lib/continuity.mjs";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { storyTimeProject } from "../lib/storyTimeProject.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const clickText = (driver, css, text) =>
  waitFor(`"${text}"`, () =>
    driver.executeScript(
      `const b = [...document.querySelectorAll(arguments[0])].find((e) => e.textContent.trim() === arguments[1]); b?.click(); return b !== undefined;`,
      css,
      text,
    ),
  );

const running = [];
try {
  const { driver } = await launchForPictures(running, storyTimeProject(), "The Wreck of the Alder.qlmr", 6);
  await hideCaret(driver);
  await pageAtRest(driver);
  await openContinuity(driver);
  await waitFor("the warnings", async () => (await driver.findElements(By.css(`${CONTINUITY_PANEL} .qm-cont-warning`))).length === 2);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "continuity-checks.png"));

  await clickText(driver, `${CONTINUITY_PANEL} .qm-cont-offer`, "It's a flashback");
  await waitFor("one warning left", async () => (await driver.findElements(By.css(`${CONTINUITY_PANEL} .qm-cont-warning`))).length === 1);
  await clickText(driver, `${CONTINUITY_PANEL} .qm-cont-tab`, "Days");
  await waitFor("the day groups", async () => (await driver.findElements(By.css(`${CONTINUITY_PANEL} .qm-cont-dayrow`))).length === 7);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "continuity-days.png"));

  await clickText(driver, `${CONTINUITY_PANEL} .qm-cont-close`, "✕");
  await waitFor("the panel closed", async () => (await driver.findElements(By.css(CONTINUITY_PANEL))).length === 0);
  await driver.executeScript(`document.querySelector('.qm-card-wrap[data-slot="4"] [title="Lay the stack out along the track"]')?.click()`);
  await waitFor(
    "the stacked card's mark",
    async () => (await driver.findElements(By.css("[data-stack] .qm-card-continuity"))).length === 1,
  );
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "continuity-card-marks.png"));
} finally {
  for (const app of running) await app.quit();
}
