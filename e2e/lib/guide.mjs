// The How-to Guide window seen from a test: opened from the Help menu by the
// keyboard, found among the session's windows, and read.
import { execFileSync } from "node:child_process";
import { By } from "selenium-webdriver";
import { mainWindow, openMenus, pressKeys } from "./keys.mjs";
import { waitFor } from "./wait.mjs";

/** The open menus of the main window, the guide window aside. */
function menusOf(mainId) {
  const guides = new Set(guideWindowIds());
  return openMenus(mainId).filter((id) => !guides.has(id));
}

/** Chooses Help ▸ How-to Guide: F10, Left to the last title (Help), Down to its first item. */
export async function chooseHowToGuide(app) {
  const { id } = await mainWindow(app.dirs);
  await pressKeys(id, "F10");
  await waitFor("the menu bar open", () => menusOf(id).length === 1);
  await pressKeys(id, "Left");
  await waitFor("the Help menu", () => menusOf(id).length === 1);
  await pressKeys(id, "Down", "Return");
  await waitFor("the menus to close", () => menusOf(id).length === 0);
}

/** Switches the driver to the guide window once it is open, and returns the main window's handle. */
export async function switchToGuide(driver, mainHandle) {
  const handle = await waitFor("the guide window", async () => (await driver.getAllWindowHandles()).find((h) => h !== mainHandle) ?? null);
  await driver.switchTo().window(handle);
  await waitFor("the guide page", async () => (await driver.findElements(By.css(".qm-guide-page .qm-guide-title"))).length > 0);
  return handle;
}

/** What the guide shows: its article's title and the highlighted step. */
export const guideState = (driver) =>
  driver.executeScript(`return {
    title: document.querySelector(".qm-guide-title")?.textContent ?? null,
    hash: location.hash,
    highlighted: document.querySelector(".qm-guide-step.is-highlighted")?.dataset.step ?? null,
  }`);

/** The X window ids titled "How-to Guide". */
export function guideWindowIds() {
  try {
    return execFileSync("xdotool", ["search", "--name", "^How-to Guide$"], { encoding: "utf8" }).split("\n").filter(Boolean);
  } catch {
    return [];
  }
}
