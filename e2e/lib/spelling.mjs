// The spell checker's underlines, popover and panel as the tests and the
// screenshots reach them.
import { execFileSync } from "node:child_process";
import { By } from "selenium-webdriver";
import { pageOrigin, xdotool } from "./drag.mjs";
import { clickTool } from "./beatTools.mjs";
import { mainWindow } from "./keys.mjs";
import { sleep, waitFor } from "./wait.mjs";

/** The underlined words, in document order. */
export const underlined = (driver) => driver.executeScript(`return [...(CSS.highlights.get("qm-spell") ?? [])].map((r) => r.toString())`);

/** Focuses the main window and finds where the page lies on the screen, for real pointer events. */
export async function focusedOrigin(dirs, driver) {
  const wid = (await mainWindow(dirs)).id;
  execFileSync("xdotool", ["windowfocus", "--sync", wid]);
  return pageOrigin(driver, wid);
}

/** Right-clicks the underlined word with real X events and returns the Spelling popover. */
export async function rightClickWord(driver, origin, word) {
  const p = await driver.executeScript(
    `const r = [...CSS.highlights.get("qm-spell")].find((r) => r.toString() === arguments[0]).getBoundingClientRect();
     return { x: r.left + r.width / 2, y: r.top + r.height / 2 };`,
    word,
  );
  xdotool("mousemove", Math.round(origin.x + p.x), Math.round(origin.y + p.y));
  await sleep(100);
  xdotool("click", "3");
  return waitFor("the Spelling popover", async () => (await driver.findElements(By.css('[aria-label="Spelling"]')))[0]);
}

/** The button with this label inside the element matching `css`. */
export async function buttonIn(driver, css, label) {
  return waitFor(`"${label}" in ${css}`, async () => {
    for (const b of await driver.findElements(By.css(`${css} button`))) if ((await b.getText()).trim() === label) return b;
    return null;
  });
}

/** Opens the Beat Writer's Spell Check panel. */
export async function openSpellCheck(driver) {
  await clickTool(driver, "Spell check");
  return waitFor("the Spell Check panel", async () => (await driver.findElements(By.css('[aria-label="Spell Check"]')))[0]);
}

/** A project of one board with one scene, its prose given (or none yet). */
export function oneScene({ boardId, containerId, name, title, prose = null }) {
  return {
    version: 2,
    containerId,
    savedAt: "2024-03-01T09:00:00.000Z",
    planners: [
      {
        id: boardId,
        name,
        slotIds: [-1, null],
        slotUids: [`${boardId}-c0`, null],
        titles: [title, null],
        notes: [prose, null],
        statuses: ["draft1", null],
        chapterTitles: ["Part One", null],
      },
    ],
    activeId: boardId,
    savedBy: "1.11.7",
  };
}
