// The waveform strip under the toolbar: a paced board in two tracks, its
// stack fanned, in a 1500 × 940 window; then its first track alone with
// the connections in play, and the heatmap.
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";
import { pacedProject } from "../lib/waveform.mjs";

const running = [];
try {
  const project = pacedProject("6e2d9c41-1b7a-4f3e-8c50-9a4d2e7b1f36", "0d7f3a92-5c1e-4b8d-a6f2-3e9c1b7d5a40");
  const { driver } = await launchWithProject(running, project, "The Winter Road.qlmr");
  await sizeForScreenshots(driver);
  await waitFor("the strip", async () => (await driver.findElements(By.css(".qm-wave-strip svg"))).length === 1);
  await driver.executeScript(
    `window.dispatchEvent(new CustomEvent("host-menu-command")); window.dispatchEvent(new CustomEvent("host-view-spread-fan"));`,
  );
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "waveform.png"));
  const toggle = async (label) => {
    for (const b of await driver.findElements(By.css(".qm-wave-toggle"))) if ((await b.getText()) === label) await b.click();
  };
  await toggle("Connections");
  await waitFor("the connection chips", async () => (await driver.findElements(By.css(".qm-wave-strip [data-connections]"))).length > 0);
  await driver.findElement(By.css('[aria-label="Next track"]')).click();
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "waveform-connections.png"));
  await toggle("H · Heatmap");
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "waveform-heatmap.png"));
} finally {
  for (const app of running) await app.quit();
}
