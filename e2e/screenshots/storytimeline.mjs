// The Story Timeline as the docs show it: a courtroom story with three date
// zones, the Timeline tab with its scenes in story order and the Zones tab.
import { By } from "selenium-webdriver";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { trialProject } from "../lib/trialProject.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const zones = [
  { id: "zone-1709600000000", name: "The arrest", color: "#e7e1b1", sortKey: 10 },
  { id: "zone-1709600000001", name: "The Trial", color: "#81a6c6", sortKey: 20 },
  { id: "zone-1709600000002", name: "Aftermath", color: "#dd5e3f", sortKey: 30 },
];
const [arrest, trial, aftermath] = zones.map((z) => z.id);
const project = trialProject({ zones, slotDates: [arrest, arrest, trial, trial, aftermath, null] });

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Trial of Ada Vale.qlmr", 5);
  await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-view-timeline"))`);
  await waitFor("the panel", async () => (await driver.findElements(By.css(".qm-tl .qm-tl-section"))).length === 4);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "story-timeline.png"));
  await driver.executeScript(`[...document.querySelectorAll(".qm-tl-tab")].find((b) => b.textContent === "Zones").click()`);
  await waitFor("the Zones tab", async () => (await driver.findElements(By.css(".qm-tl .qm-tl-zone"))).length === 3);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "story-timeline-zones.png"));
} finally {
  for (const app of running) await app.quit();
}
