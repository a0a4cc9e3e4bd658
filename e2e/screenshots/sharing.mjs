// The sheet "What this file includes" that Save As shows, in a 1500 × 940
// window: a project with drafts, notes, character material and photos, the
// copy's name chosen and Photos unticked.
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { By } from "selenium-webdriver";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { mainWindow } from "../lib/keys.mjs";
import { answerSaveDialog } from "../lib/saveDialog.mjs";
import { saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { pageAtRest, sleep, waitFor } from "../lib/wait.mjs";

const PIC = "data:image/webp;base64,UklGRhoAAABXRUJQVlA4TA0AAAAvAAAAEAcQERGIiP4HAA==";
const BOARD = "0d6b3f8a-2c4e-4a71-9b5d-7e1f3a5c9b20";
const BEAT = "6a1c9e3f-5b2d-4f84-a7c6-3d9e1b5f7a02";

const PROJECT = {
  version: 2,
  containerId: "e8b2d4f6-1a3c-4e5b-8d7f-9a0b1c2d3e4f",
  planners: [
    {
      id: BOARD,
      name: "The Salt Road",
      slotIds: [-1, -1, -1, -1],
      slotUids: ["salt-0", "salt-1", "salt-2", "salt-3"],
      notes: [
        `<span data-beat-id="${BEAT}" style="display:none"></span><p>Mara leaves the harbour before dawn.</p>`,
        "<p>The toll keeper asks for her name.</p>",
        "<p>Rain on the pass.</p>",
        "<p>The letter is opened.</p>",
      ],
      titles: ["Before dawn", "The toll", "Rain on the pass", "The letter"],
      stickyNotes: [{ id: "n-1", text: "Does the toll keeper know her brother?", slotIndex: 1, color: "yellow" }],
      slotPhotos: [{ dataUrl: PIC, cropX: 0, cropY: 0, scale: 1, subtitle: null }, null, null, null],
    },
  ],
  activeId: BOARD,
  slotPhotos: [{ dataUrl: PIC, cropX: 0, cropY: 0, scale: 1, subtitle: null }, null, null, null],
  charPhotos: { Mara: PIC },
  charBios: { Mara: "A ferry pilot's daughter who has never left the coast." },
  beatVersions: { [BEAT]: [{ ts: 1740821400000, label: "First draft", html: "<p>Mara left before the gulls.</p>", stage: "draft1" }] },
  savedBy: "1.11.7",
  features: [],
};

let app;
try {
  const dirs = makeDirs();
  const path = join(dirs.home, "The Salt Road.qlmr");
  writeFileSync(path, JSON.stringify(PROJECT, null, 2));
  app = await launchApp({ args: [path], dirs });
  await sizeForScreenshots(app.driver);
  const wid = (await mainWindow(dirs)).id;
  await sleep(1500);
  await app.driver.executeScript("window.dispatchEvent(new CustomEvent('host-file-save-as'))");
  await answerSaveDialog(wid, join(dirs.home, "The Salt Road for Mia.qlmr"));
  await waitFor("the sheet", async () => (await app.driver.findElements(By.css(".qm-includes-sheet"))).length > 0);
  await (await app.driver.findElement(By.css('.qm-includes-sheet [data-group="photos"] input'))).click();
  await app.driver.executeScript("document.activeElement?.blur()");
  await pageAtRest(app.driver);
  console.log(await saveScreenshot(app.driver, "sharing-sheet.png"));
} finally {
  await app?.quit();
}
