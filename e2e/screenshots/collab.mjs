// Save for Collaboration, and the card a collaborator's copy of the open
// project brings up when it is opened, in a 1500 × 940 window.
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { By } from "selenium-webdriver";
import { launchWithProject, secondStart } from "../lib/app.mjs";
import { copyCard, enterCollabName, harbourProject, openSaveForCollaboration } from "../lib/collab.mjs";
import { saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const running = [];
try {
  const { app, dirs } = await launchWithProject(running, harbourProject(), "Harbour.qlmr");
  const { driver } = app;
  await sizeForScreenshots(driver);
  await waitFor("the board", async () => /part one/i.test(await driver.executeScript("return document.body.innerText")));
  await openSaveForCollaboration(driver);
  await enterCollabName(driver, "Ana");
  await (
    await driver.findElement(By.css(".qm-collab-save .qm-collab-notes"))
  ).sendKeys("Tightened the quay scene and moved the letter earlier.");
  await (await driver.findElement(By.css('.qm-collab-save [data-group="photos"] input'))).click();
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "save-for-collaboration.png"));
  await (await driver.findElement(By.xpath("//div[contains(@class,'qm-collab-save')]//button[normalize-space()='Cancel']"))).click();

  const downloads = join(dirs.home, "Downloads");
  mkdirSync(downloads, { recursive: true });
  const copy = join(downloads, "Harbour_Bo_2025-03-02.qlmr");
  const sent = { ...harbourProject(), collaborator: { name: "Bo", createdAt: "2025-03-02T10:00:00.000Z" }, baseSnapshot: {} };
  writeFileSync(copy, JSON.stringify(sent, null, 2));
  await secondStart(dirs, copy);
  await copyCard(driver);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "collaborators-copy.png"));
} finally {
  for (const app of running) await app.quit();
}
