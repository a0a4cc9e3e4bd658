// The Scrivener import dialog as a writer sees it: a small package chosen
// from File ▸ Import Scrivener Project… over an open project.
import { By } from "selenium-webdriver";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { choosePackage, IMPORT_SCRIV_KEYS, writeScrivPackage } from "../lib/scrivPackage.mjs";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { trialProject } from "../lib/trialProject.mjs";
import { pageAtRest, sleep, waitFor } from "../lib/wait.mjs";

const running = [];
try {
  const { dirs, driver } = await launchForPictures(running, trialProject(), "Trial.qlmr");
  writeScrivPackage(dirs.home);
  const wid = (await mainWindow(dirs)).id;
  await pressKeys(wid, ...IMPORT_SCRIV_KEYS);
  await choosePackage(wid);
  await waitFor("the import dialog", async () => (await driver.findElements(By.css(".qm-scriv-import"))).length === 1);
  await pageAtRest(driver);
  await sleep(400);
  await saveScreenshot(driver, "scrivener-import.png");
} finally {
  for (const app of running) await app.quit();
}
