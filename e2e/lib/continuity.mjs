// The Continuity tool as the end-to-end cases and the pictures reach it: its
// toolbar button, or its tile in More when the toolbar is compact.

import { By } from "selenium-webdriver";
import { waitFor } from "./wait.mjs";

export const CONTINUITY_PANEL = '[data-panel="continuity"] .qm-cont';

// With More open the tile is taken, so a toolbar that went full meanwhile does not leave the drawer open.
const FIND = `const tile = [...document.querySelectorAll(".qm-more-tile")].find((t) => t.querySelector(".qm-more-label")?.textContent === "Continuity");
  const el = tile ?? document.querySelector('[data-panel-button="continuity"]');
  return el ? arguments[0] === "click" ? (el.click(), true) : (el.querySelector(".qm-tb-badge")?.textContent ?? "") : null;`;

/** Clicks the tool ("click"), or reads its badge ("badge", "" for none); More is opened for it when needed, and closed after a read. */
export async function onContinuityTool(driver, what) {
  let answer = await driver.executeScript(FIND, what);
  if (answer === null) {
    await driver.findElement(By.css(".qm-tb-more")).click();
    answer = await waitFor("the Continuity tile", () => driver.executeScript(FIND, what));
    if (what !== "click") await driver.findElement(By.css(".qm-tb-more")).click();
    await waitFor("More closed", async () => (await driver.findElements(By.css(".qm-more"))).length === 0);
  }
  return answer;
}

/** Opens the Continuity panel from the toolbar. */
export async function openContinuity(driver) {
  await onContinuityTool(driver, "click");
  await waitFor("the Continuity panel", async () => (await driver.findElements(By.css(CONTINUITY_PANEL))).length === 1);
}
