// The Character Map's timeline as the docs show it: the lighthouse cast at
// the third scene, Ada chosen, with the story band under the map.
import { By } from "selenium-webdriver";
import { arrangedAtRest, clickMapTool, openCharacterMap } from "../lib/charmap.mjs";
import { chooseOnMap, storyStepsProject } from "../lib/storyStepsProject.mjs";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, sleep, waitFor } from "../lib/wait.mjs";

const running = [];
try {
  const { driver } = await launchForPictures(running, storyStepsProject(), "The Lighthouse Year.qlmr");
  await hideCaret(driver);
  await openCharacterMap(driver);
  await arrangedAtRest(driver);
  await clickMapTool(driver, "Onion");
  await arrangedAtRest(driver);
  await clickMapTool(driver, "Timeline");
  await waitFor("the story band", async () => (await driver.findElements(By.css(".qm-storyband-step"))).length > 0);
  const next = await driver.findElement(By.css('.qm-storyband button[aria-label="Next scene"]'));
  for (let i = 0; i < 3; i++) await next.click();
  await chooseOnMap(driver, "Ada");
  await driver.findElement(By.xpath(`//*[contains(@class,"qm-storyband")]//button[normalize-space(.)="Show gaps"]`)).click();
  // The lines are routed in their own worker, and the band slides to its step.
  await sleep(900);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "storysteps-band.png"));
} finally {
  for (const app of running) await app.quit();
}
