// The Writing Record as a test reaches it: Project Info's switch, the record
// opened from there, the chain recomputed with node:crypto, and the mirror
// the application keeps in its data folder.

import { createHash } from "node:crypto";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { By } from "selenium-webdriver";
import { waitFor } from "./wait.mjs";

/** The first entry's prevHash the chain starts from. */
export const FIRST_VALUE = "genesis";

/** Every entry's hash recomputed from its own members; the seq of the first that does not hold, or null. */
export function brokenAt(record) {
  let expected = FIRST_VALUE;
  for (const e of record.entries) {
    const text = JSON.stringify({ seq: e.seq, ts: e.ts, type: e.type, payload: e.payload, prevHash: expected });
    const hash = createHash("sha256").update(text, "utf8").digest("hex");
    if (e.prevHash !== expected || e.hash !== hash) return e.seq;
    expected = hash;
  }
  return null;
}

/** The mirror file of a namespace, parsed, or null. */
export function readMirror(dirs, namespace) {
  const path = join(dirs.appData, `qm-record-v1-${namespace}.json`);
  return existsSync(path) ? JSON.parse(readFileSync(path, "utf8")) : null;
}

export const modalTitles = (driver) =>
  driver.executeScript(`return [...document.querySelectorAll(".qm-modal-title")].map((t) => t.textContent)`);

async function clickText(driver, css, text) {
  const el = await waitFor(`“${text}”`, async () => {
    for (const b of await driver.findElements(By.css(css))) if ((await b.getText()).trim() === text) return b;
    return null;
  });
  await el.click();
}

/** Opens Project Info on its Writing tab. */
export async function openWritingTab(driver) {
  await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-file-info"))`);
  await waitFor("Project Info", async () => (await modalTitles(driver)).includes("Project Info"));
  await clickText(driver, ".qm-info-tabs button", "Writing");
  return waitFor(
    "the record's switch",
    async () => (await driver.findElements(By.css('[role="switch"][aria-label="Keep a Writing Record"]')))[0],
  );
}

/** Opens the record from Project Info's Writing tab; answers the view's root. */
export async function openRecordView(driver) {
  await openWritingTab(driver);
  await clickText(driver, ".qm-record-switch-row button", "View Writing Record");
  return waitFor("the Writing Record", async () => (await driver.findElements(By.css(".qm-record-window .qm-record")))[0]);
}

/** Closes every modal from the top one down. */
export async function closeModals(driver) {
  await waitFor("the modals to close", async () => {
    const close = await driver.findElements(By.css(".qm-modal-close"));
    if (close.length === 0) return true;
    await close[close.length - 1].click();
    return false;
  });
}
