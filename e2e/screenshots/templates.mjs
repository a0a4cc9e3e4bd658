// The Templates panel as the docs show it: Story Structures with the preview
// of the Hero's Journey open beside its tile, in a 1500 × 940 window.
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { hoverTemplate, menuTemplates, templatesProject } from "../lib/templates.mjs";
import { saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const running = [];
try {
  const { driver } = await launchWithProject(running, templatesProject(), "The Lighthouse Year.qlmr");
  await sizeForScreenshots(driver);
  await waitFor("the board's cards", async () => (await driver.findElements(By.css(".qm-card"))).length >= 3);
  await menuTemplates(driver, "host-tmpl-structures");
  await hoverTemplate(driver, "Hero's Journey (12 Stages)");
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "templates.png"));
} finally {
  for (const app of running) await app.quit();
}
