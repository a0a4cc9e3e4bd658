// Live Reporting as the docs show it: the list on each of its tabs over a
// board with a static run, a character gone quiet, a plant left hanging,
// prose that reads against its plan and two scenes dated out of order; then
// the Chapters view's banner after a chapter is dragged into another act,
// and the continuity notice after a scene moves past one that shares its object.
import { By } from "selenium-webdriver";
import { dragFirstChapterToSecondAct, liveReportingProject, ringProject } from "../lib/liveReportingProject.mjs";
import { drag, pageOrigin, pointOf } from "../lib/drag.mjs";
import { mainWindow } from "../lib/keys.mjs";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const running = [];
try {
  const { driver, dirs } = await launchForPictures(running, liveReportingProject({ forPictures: true }), "The Bell.qlmr", 6);
  await hideCaret(driver);
  await waitFor("the button's count", () =>
    driver.executeScript(`return Number(document.querySelector('[data-testid="live-reporting-button"] .qm-live-badge')?.textContent) > 3`),
  );
  await driver.findElement(By.css('[data-testid="live-reporting-button"]')).click();
  await waitFor("the list", async () => (await driver.findElements(By.css('[data-testid="live-reporting"]'))).length === 1);
  const tabs = await driver.findElements(By.css(".qm-live-tab"));
  const names = [];
  for (const tab of tabs) names.push((await tab.getText()).replace(/\s*\d+$/, ""));
  for (const [i, name] of names.entries()) {
    await (await driver.findElements(By.css(".qm-live-tab")))[i].click();
    await pageAtRest(driver);
    const file = `live-reporting-${name
      .toLowerCase()
      .replace(/[^a-z]+/g, "-")
      .replace(/-$/, "")}.png`;
    console.log(await saveScreenshot(driver, file));
  }
  await driver.findElement(By.css('[data-testid="live-reporting-button"]')).click();
  await waitFor("the list closed", async () => (await driver.findElements(By.css('[data-testid="live-reporting"]'))).length === 0);

  // The Chapters view: dragging the first chapter into the second act puts the question's answer before it is raised.
  await driver.findElement(By.css(".qm-tb-view.is-group")).click();
  await waitFor("the chapters", async () => (await driver.findElements(By.css(".qm-chapter"))).length === 2);
  await pageAtRest(driver);
  await dragFirstChapterToSecondAct(driver, (await mainWindow(dirs)).id);
  await waitFor("the banner", async () => (await driver.findElements(By.css('[data-testid="out-of-order-banner"]'))).length === 1, 10000);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "live-reporting-banner.png"));

  const ring = await launchForPictures(running, ringProject(), "The Ring.qlmr", 5);
  await hideCaret(ring.driver);
  const origin = await pageOrigin(ring.driver, (await mainWindow(ring.dirs)).id);
  const to = await pointOf(ring.driver, '[data-drop-slot="5"] .qm-empty-head');
  await drag(origin, await pointOf(ring.driver, '[data-drop-slot="0"] .qm-card-label'), to);
  await waitFor("the notice", async () => (await ring.driver.findElements(By.css('[data-testid="continuity-notice"]'))).length === 1);
  await pageAtRest(ring.driver);
  console.log(await saveScreenshot(ring.driver, "live-reporting-continuity-notice.png"));
} finally {
  for (const app of running) await app.quit();
}
