// Import Changes from Collaborator in both of its modes: Ana's project, the
// copy she sent, and Bo's copy of it coming back with a rewritten scene, a new
// scene and a story question, in a 1500 × 940 window.
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { By } from "selenium-webdriver";
import { launchWithProject, secondStart } from "../lib/app.mjs";
import { copyCard, enterCollabName, harbourProject, openSaveForCollaboration, saveCollabCopyAs } from "../lib/collab.mjs";
import { mainWindow } from "../lib/keys.mjs";
import { bosCopy, clickButton, mergeText, settled } from "../lib/merge.mjs";
import { saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { pageAtRest, sleep, waitFor } from "../lib/wait.mjs";

const running = [];
try {
  const { app, dirs } = await launchWithProject(running, harbourProject(), "Harbour.qlmr");
  const { driver } = app;
  await sizeForScreenshots(driver);
  const wid = (await mainWindow(dirs)).id;
  await waitFor("the board", async () => /part one/i.test(await driver.executeScript("return document.body.innerText")));
  await openSaveForCollaboration(driver);
  await enterCollabName(driver, "Ana");
  const anas = await saveCollabCopyAs(driver, wid, join(dirs.home, "Harbour_Ana.qlmr"));

  const downloads = join(dirs.home, "Downloads");
  mkdirSync(downloads, { recursive: true });
  const copy = join(downloads, "Harbour_Bo.qlmr");
  writeFileSync(copy, JSON.stringify(bosCopy(anas, "Rewrote the letter scene and put the boat in after it."), null, 2));
  await secondStart(dirs, copy);
  await (await (await copyCard(driver)).findElement(By.xpath(".//button[normalize-space()='Merge into my project']"))).click();
  await waitFor("the change list", async () => /Take everything/.test(await mergeText(driver)));
  await settled(driver);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "merge-take-everything.png"));
  await clickButton(driver, "Choose what to take");
  await waitFor("the rows", async () => /selected/.test(await mergeText(driver)));
  await settled(driver);
  // The window paints the switch a frame or two after the page has it.
  await sleep(500);
  console.log(await saveScreenshot(driver, "merge-choose.png"));
} finally {
  for (const app of running) await app.quit();
}
