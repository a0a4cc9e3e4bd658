// The Export dialog over a two-book project, and the Story Bible dialog in
// Custom with the character sheets limited to one character.
import { By } from "selenium-webdriver";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const ids = ["7d1e2f30-4a5b-4c6d-8e7f-901a2b3c4d01", "7d1e2f30-4a5b-4c6d-8e7f-901a2b3c4d02"];

// The first book's four scenes, one array per field as the project file keeps them.
const lantern = {
  id: ids[0],
  name: "The Lantern Works",
  slotIds: [-1, -1, -1, -1],
  slotUids: [0, 1, 2, 3].map((i) => `${ids[0]}-c${i}`),
  titles: ["The night shift", "A cracked globe", "Bram's offer", "Glass in the snow"],
  notes: ["<p>Ines lights the furnace before the others come.</p>", null, null, null],
  statuses: ["done", "draft2", "wip", null],
  sceneChars: [["Ines"], ["Ines", "Bram"], ["Bram"], ["Ines", "Odile"]],
  slotLocations: ["The works", "The works", "The canal", null],
  chapterTitles: ["Part One", null, null, null],
  actMarkers: [2],
};

const project = {
  version: 2,
  containerId: "8e2f3a41-5b6c-4d7e-9f80-a12b3c4d5e6f",
  planners: [lantern, { id: ids[1], name: "The Canal Book", slotIds: [-1], titles: ["Ice on the locks"], chapterTitles: ["Part One"] }],
  activeId: ids[0],
  charBios: { Ines: { age: "29", occupation: "Glassblower" }, Bram: { occupation: "Lock-keeper" }, Odile: { age: "61" } },
  savedBy: "1.11.7",
};

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Lantern Works.qlmr", 4);
  await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-file-export"))`);
  await waitFor("the Export dialog", async () => (await driver.findElements(By.css(".qm-export .qm-export-row"))).length >= 9);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "export-dialog.png"));

  await driver.findElement(By.css('.qm-export [data-format="bible"]')).click();
  await waitFor("the Story Bible dialog", async () => (await driver.findElements(By.css(".qm-bible"))).length === 1);
  await driver.findElement(By.xpath(`//div[contains(@class,"qm-bible")]//button[normalize-space(.)="Custom"]`)).click();
  for (const title of ["Story Overview", "Scene Outline", "Character Sheets", "Story Questions"])
    await driver.findElement(By.xpath(`//button[contains(@class,"qm-bible-section")][.//span[normalize-space(.)="${title}"]]`)).click();
  await driver.findElement(By.xpath(`//button[contains(@class,"qm-bible-chip")][normalize-space(.)="Ines"]`)).click();
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "story-bible-dialog.png"));
} finally {
  for (const app of running) await app.quit();
}
