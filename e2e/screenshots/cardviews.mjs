// The card-view popover over a paced board in two tracks, its second track
// at its own compact height; then the board in Glance mode.
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { cardViewCell } from "../lib/board.mjs";
import { saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";
import { pacedProject } from "../lib/waveform.mjs";

const running = [];
try {
  const project = pacedProject("2c9e4a71-6d3b-4f08-9a5e-1b7c3d8f2e64", "8a1f5c3e-2d7b-4e69-b0c4-6f9e2a1d7b53");
  const { driver } = await launchWithProject(running, project, "The Winter Road.qlmr");
  await sizeForScreenshots(driver);
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length === 2);
  await cardViewCell(driver, "full");
  await (await driver.findElement(By.css('.qm-cvp-height[aria-label="Part Two: Compact"]'))).click();
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "card-view-popover.png"));
  await driver.findElement(By.css(".qm-tb-glance")).click();
  await waitFor("the Glance tiles", async () => (await driver.findElements(By.css(".qm-glance .qm-tile"))).length > 0);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "glance.png"));
} finally {
  for (const app of running) await app.quit();
}
