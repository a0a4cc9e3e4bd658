// The review of untagged mentions as the docs show it: the Character
// Engine's scan found names on cards that do not list them.
import { By } from "selenium-webdriver";
import { stemsProject } from "../lib/stemsProject.mjs";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const running = [];
try {
  const project = stemsProject();
  project.planners[0].titles[2] = "Tomas and Mara row across";
  const { driver } = await launchForPictures(running, project, "The Salt House.qlmr", 3);
  await driver.findElement(By.css('[data-panel-button="characters"]')).click();
  const scan = await waitFor(
    "the scan button",
    async () => (await driver.findElements(By.css('[title="Scan beats for character mentions"]')))[0],
  );
  await scan.click();
  await waitFor("the review", async () => (await driver.findElements(By.css(".qm-mentions-row"))).length === 2);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "mentions-dialog.png"));
} finally {
  for (const app of running) await app.quit();
}
