// The script import summary as a writer sees it: a short Fountain script
// chosen from File ▸ Import Fountain / Final Draft… over an open project.
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { By } from "selenium-webdriver";
import { IMPORT_SCRIPT_KEYS, NIGHT_FERRY_FOUNTAIN } from "../lib/importFiles.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { chooseInOpenDialog } from "../lib/openDialog.mjs";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { trialProject } from "../lib/trialProject.mjs";
import { pageAtRest, sleep, waitFor } from "../lib/wait.mjs";

const running = [];
try {
  const { dirs, driver } = await launchForPictures(running, trialProject(), "Trial.qlmr");
  const scriptPath = join(dirs.home, "night_ferry.fountain");
  writeFileSync(scriptPath, NIGHT_FERRY_FOUNTAIN);
  const wid = (await mainWindow(dirs)).id;
  await pressKeys(wid, ...IMPORT_SCRIPT_KEYS);
  await chooseInOpenDialog(wid, scriptPath);
  await waitFor("the script summary", async () => (await driver.findElements(By.css(".qm-script-summary"))).length === 1);
  await pageAtRest(driver);
  await sleep(400);
  await saveScreenshot(driver, "script-import-summary.png");
} finally {
  for (const app of running) await app.quit();
}
