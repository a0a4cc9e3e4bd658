// The Settings dialog on each of its tabs, and the shortcuts editor while a
// row records, over the empty planner page in a 1500 × 940 window.
import { By } from "selenium-webdriver";
import { launchApp } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const TABS = ["general", "appearance", "writing", "schedule", "autosave", "sharing", "publishing", "shortcuts"];

let app;
try {
  app = await launchApp();
  const { driver } = app;
  await sizeForScreenshots(driver);
  const wid = (await mainWindow(app.dirs)).id;
  await waitFor("the planner page", () => driver.findElements(By.css(".qm-planner")).then((l) => l.length > 0));
  await pressKeys(wid, "ctrl+comma");
  await waitFor("the Settings dialog", () => driver.findElements(By.css(".qm-settings-sheet")).then((l) => l.length > 0));
  for (const tab of TABS) {
    await (await driver.findElement(By.css(`[data-settings-tab="${tab}"]`))).click();
    await waitFor(`the ${tab} tab`, () => driver.findElements(By.css(`[data-settings-panel="${tab}"]`)).then((l) => l.length > 0));
    if (tab === "shortcuts")
      await waitFor("the shortcuts", () => driver.findElements(By.css(".qm-shortcuts-row")).then((l) => l.length > 0));
    await pageAtRest(driver);
    console.log(await saveScreenshot(driver, `settings-${tab}.png`));
  }
  // A refused chord on one row, and another row recording.
  await (await driver.findElement(By.css('[data-shortcut="view_sq"] .qm-shortcuts-chord'))).click();
  await pressKeys(wid, "ctrl+shift+k");
  await waitFor("the row's error", () => driver.findElements(By.css(".qm-shortcuts-error")).then((l) => l.length > 0));
  await (await driver.findElement(By.css('[data-shortcut="view_pp"] .qm-shortcuts-chord'))).click();
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "settings-shortcuts-recording.png"));
} finally {
  await app?.quit();
}
