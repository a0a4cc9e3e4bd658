// A hover card on the planner's toolbar: the Waveform button's card with its
// shortcut and its link into the How-to Guide, in a 1500 × 940 window.
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { hoverCard } from "../lib/hoverHelp.mjs";
import { saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";
import { pacedProject } from "../lib/waveform.mjs";

const running = [];
try {
  const project = pacedProject("5c3a1e97-2d4b-4f80-9a6c-8e1b7d2f4a03", "9f2e6b14-7c3a-4d58-b1e0-6a5d4c3b2e19");
  const { driver } = await launchWithProject(running, project, "The Winter Road.qlmr");
  await sizeForScreenshots(driver);
  await waitFor("the strip", async () => (await driver.findElements(By.css(".qm-wave-strip svg"))).length === 1);
  await pageAtRest(driver);
  await hoverCard(driver, ".qm-tb-wave", "Waveform", "⌘⇧E");
  console.log(await saveScreenshot(driver, "hover-help.png"));
} finally {
  for (const app of running) await app.quit();
}
