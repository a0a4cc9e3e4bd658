// The Writing Record as the docs show it: a novel with three weeks of
// recorded sessions and development (a real chain, hashed here), opened from
// Project Info, its calendar and session log; the same view's demo; and the explainer the New Project
// dialog's "Learn more" opens.
import { createHash } from "node:crypto";
import { By } from "selenium-webdriver";
import { launchApp } from "../lib/app.mjs";
import { launchForPictures, saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";
import { FIRST_VALUE, closeModals, openRecordView } from "../lib/writingRecord.mjs";

const ID = "7c2e4a61-9b3d-4f5e-8a10-2b3c4d5e6f70";
const DAY = 86_400_000;
const day = (ms) => {
  const d = new Date(ms);
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
};

function chain(items) {
  const entries = [];
  let prevHash = FIRST_VALUE;
  for (const [ts, type, payload] of items) {
    const seq = entries.length;
    const hash = createHash("sha256").update(JSON.stringify({ seq, ts, type, payload, prevHash }), "utf8").digest("hex");
    entries.push({ seq, ts, type, payload, prevHash, hash });
    prevHash = hash;
  }
  return entries;
}

const now = Date.now();
const start = new Date(now - 21 * DAY).setHours(8, 0, 0, 0);
const items = [[start, "mark", { event: "tracking-on" }]];
const wordHistory = {};
let words = 0;
for (let t = 0; t < 21; t++) {
  const at = start + t * DAY;
  if (t === 9) items.push([at, "mark", { event: "tracking-off" }]);
  if (t === 11) items.push([at, "mark", { event: "tracking-on" }]);
  if (t >= 9 && t < 11) continue;
  if (t % 6 === 5) continue;
  const w = 450 + ((211 * t) % 900);
  words += w;
  wordHistory[day(at)] = words;
  const inserts = Math.round(5.6 * w);
  const deletes = Math.round(0.2 * inserts);
  const s = at + 10 * 3_600_000;
  const activeSec = 1800 + ((331 * t) % 3000);
  items.push([
    s + activeSec * 1000,
    "session",
    {
      start: s,
      end: s + activeSec * 1000,
      activeSec,
      keystrokes: inserts + deletes,
      inserts,
      deletes,
      pasteCount: t === 13 ? 1 : 0,
      pasteChars: t === 13 ? 240 : 0,
      cadence: [4, 22, 38, 51, 27, 14, 7, 3],
    },
  ]);
  if (t % 4 === 0)
    items.push([
      s + 2 * 3_600_000,
      "dev",
      { activeSec: 120, changes: 6 + (t % 9), kinds: { "plant-paid": 1, "relationship-linked": t % 8 === 0 ? 1 : 0 } },
    ]);
}

const project = {
  version: 2,
  containerId: "3a9c1e2b-5d4f-4a6b-8c7d-9e0f1a2b3c4d",
  planners: [
    {
      id: ID,
      name: "The Salt Road",
      slotIds: [-1, -1, -1],
      slotUids: [`${ID}-c0`, `${ID}-c1`, `${ID}-c2`],
      titles: ["The toll bridge", "Rain over the marsh", "The keeper's ledger"],
      notes: [null, null, null],
      chapterTitles: ["Part One", null, null],
      wordHistory,
    },
  ],
  activeId: ID,
  writingRecord: { v: 1, createdAt: start, entries: chain(items) },
  trackWritingRecord: true,
  savedBy: "1.11.7",
};

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Salt Road.qlmr", 3);
  await openRecordView(driver);
  await waitFor("the verdict", () => driver.executeScript(`return !!document.querySelector(".qm-record-integrity.is-intact")`));
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "writing-record.png"));
  await driver.executeScript(`document.querySelector(".qm-record-log")?.scrollIntoView({ block: "end" })`);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "writing-record-log.png"));
  const demo = await driver.findElement(By.xpath("//div[contains(@class,'qm-record-status')]//button[normalize-space()='View demo']"));
  await demo.click();
  await waitFor("the demo", () => driver.executeScript(`return !!document.querySelector(".qm-record-status.is-demo")`));
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "writing-record-demo.png"));
  await closeModals(driver);
} finally {
  for (const app of running) await app.quit();
}

let app;
try {
  app = await launchApp();
  const { driver } = app;
  await sizeForScreenshots(driver);
  const [begin] = await waitFor("the Welcome screen", () =>
    driver.findElements(By.xpath("//button[.//*[normalize-space()='New Project']]")),
  );
  await begin.click();
  const [dialog] = await waitFor("the New Project dialog", () => driver.findElements(By.css(".qm-new-project")));
  await (await dialog.findElement(By.css(".qm-starter-learn"))).click();
  await waitFor("the explainer", () => driver.findElements(By.css(".qm-record-explainer")));
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "writing-record-explainer.png"));
} finally {
  await app?.quit();
}
