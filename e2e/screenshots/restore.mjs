// Restore Earlier Version in both its forms, in a 1500 × 940 window: the
// copies of a project saved a few times with every project's backups listed,
// and the offer of copies when the same file has been damaged.
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { By } from "selenium-webdriver";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { pageAtRest, sleep, waitFor } from "../lib/wait.mjs";

const DAY = 86_400_000;

const PROJECT = {
  version: 2,
  containerId: "3e7d1b90-5a2c-4f8e-b6d4-0c9a1e2f7b35",
  planners: [
    {
      id: "e1b4c7d0-2f5a-4b8c-9d1e-3a6f0b2c5d84",
      name: "The Lantern Fields",
      slotIds: [-1, -1, -1],
      slotUids: ["lantern-0", "lantern-1", "lantern-2"],
      notes: ["<p>Harvest night.</p>", "<p>The road to town.</p>", "<p>A lantern goes out.</p>"],
      titles: ["Harvest night", "The road to town", "A lantern goes out"],
    },
  ],
  activeId: "e1b4c7d0-2f5a-4b8c-9d1e-3a6f0b2c5d84",
  savedBy: "1.11.7",
  features: [],
};

/** Copies of other projects, as earlier work on this computer left them in the backup folder. */
function otherProjectsBackups(dirs) {
  const folder = join(dirs.appData, "Backups");
  mkdirSync(folder, { recursive: true });
  const now = Date.now();
  const copies = [
    ["Salt and Iron@7c2e9a41", now - 3 * DAY, 4],
    ["Letters to the Coast@b81f0d3e", now - 40 * DAY, 3],
    ["First Attempt@0a9d4c17", now - 200 * DAY, 2],
  ];
  for (const [stem, newest, count] of copies) {
    for (let i = 0; i < count; i++) {
      const ts = String(newest - i * 3_600_000).padStart(13, "0");
      writeFileSync(
        join(folder, `${stem}--${ts}.qlmr`),
        JSON.stringify({ ...PROJECT, containerId: stem, pad: "x".repeat(40_000 * (i + 1)) }),
      );
    }
  }
}

async function openDialog(driver, pattern) {
  return waitFor("the dialog", async () => {
    const text = await driver.executeScript("const m = document.querySelector('.qm-restore'); return m ? m.textContent : ''");
    return pattern.test(text);
  });
}

let app;
try {
  const dirs = makeDirs();
  const path = join(dirs.home, "Lantern Fields.qlmr");
  writeFileSync(path, JSON.stringify(PROJECT, null, 2));
  otherProjectsBackups(dirs);

  app = await launchApp({ args: [path], dirs });
  await sizeForScreenshots(app.driver);
  const wid = (await mainWindow(dirs)).id;
  await sleep(1500);
  for (let i = 0; i < 3; i++) {
    await pressKeys(wid, "ctrl+s");
    await sleep(600);
  }
  await app.driver.executeScript("window.dispatchEvent(new CustomEvent('host-restore-backup'))");
  await openDialog(app.driver, /As opened/);
  await (await app.driver.findElement(By.css(".qm-restore-manage"))).click();
  await waitFor("the list of projects", async () => (await app.driver.findElements(By.css(".qm-restore-stale"))).length > 0);
  await pageAtRest(app.driver);
  console.log(await saveScreenshot(app.driver, "restore-browse.png"));
  await app.quit({ keepDirs: true });

  writeFileSync(path, '{"version": 2, "planners": [{"id": ');
  app = await launchApp({ args: [path], dirs });
  await sizeForScreenshots(app.driver);
  await openDialog(app.driver, /This project couldn’t be opened/);
  await pageAtRest(app.driver);
  console.log(await saveScreenshot(app.driver, "restore-recovery.png"));
} finally {
  await app?.quit();
}
