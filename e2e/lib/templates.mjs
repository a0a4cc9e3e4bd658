// Steps in the Templates panel that its test and its screenshots take.
import { By } from "selenium-webdriver";
import { waitFor } from "./wait.mjs";

export const TEMPLATES_BOARD_ID = "5b1e0c9a-2f4d-4c6e-8a71-3d9f0b2e4c58";

/** A project of one board with a few written cards, so a built track lands beside them. */
export function templatesProject(extra = {}) {
  const board = {
    id: TEMPLATES_BOARD_ID,
    name: "The Lighthouse Year",
    slotIds: [-1, -1, -1, null],
    slotUids: [0, 1, 2].map((i) => `${TEMPLATES_BOARD_ID}-c${i}`).concat([null]),
    titles: ["The keeper arrives", "A ship that never docks", "Storm season", null],
    chapterTitles: ["Part One", null, null, null],
  };
  return {
    version: 2,
    containerId: "9e4f2a10-6c3b-4d57-b8e1-0a2c4f6d8e13",
    planners: [board],
    activeId: TEMPLATES_BOARD_ID,
    savedBy: "1.11.7",
    ...extra,
  };
}

/** Sends what the menu sends for an item of File ▸ Templates ("host-tmpl-structures", "host-tmpl-save", …). */
export async function menuTemplates(driver, event) {
  await driver.executeScript(
    `window.dispatchEvent(new CustomEvent("host-menu-command"));
     window.dispatchEvent(new CustomEvent(arguments[0]));`,
    event,
  );
  await waitFor("the Templates panel", async () => (await driver.findElements(By.css("[data-testid=templates-panel]"))).length === 1);
}

/** Rests the pointer on a template's tile until its preview opens; answers the preview's text. */
export async function hoverTemplate(driver, name) {
  const tile = await driver.findElement(By.css(`[data-template="${name.replace(/"/g, '\\"')}"]`));
  await driver.executeScript(`arguments[0].scrollIntoView({ block: "center" })`, tile);
  // A scroll closes any preview, so the pointer moves only once the scroll has been reported.
  await driver.executeAsyncScript(`requestAnimationFrame(() => requestAnimationFrame(arguments[arguments.length - 1]))`);
  await driver.actions({ async: true }).move({ origin: tile }).perform();
  await waitFor("the template's preview", async () => (await driver.findElements(By.css("[data-testid=template-preview]"))).length === 1);
  return driver.executeScript(`return document.querySelector("[data-testid=template-preview]").textContent`);
}
