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

/** Sends a menu choice to the page as the shell does. */
export const menuChoice = (driver, event, detail = null) =>
  driver.executeScript(
    `window.dispatchEvent(new CustomEvent("host-menu-command")); window.dispatchEvent(new CustomEvent(arguments[0], { detail: arguments[1] }));`,
    event,
    detail,
  );

/** Clicks the first element matching `css` (and, when given, whose text holds `text`); false when there is none. */
export const clickOn = (driver, css, text = null) =>
  driver.executeScript(
    `const el = [...document.querySelectorAll(arguments[0])].find((e) => arguments[1] === null || e.textContent.includes(arguments[1]));
     if (!el) return false;
     el.click();
     return true;`,
    css,
    text,
  );

/**
 * A PNG of the window and the part of it to keep: all of it for "window",
 * else the first element matching `css` as far as it lies inside the window.
 */
export async function capturePng(driver, css) {
  const crop =
    css === "window"
      ? null
      : await waitFor(`${css} to show`, () =>
          driver.executeScript(
            `const el = document.querySelector(arguments[0]);
             if (!el) return null;
             const r = el.getBoundingClientRect();
             const x = Math.max(0, Math.floor(r.left)), y = Math.max(0, Math.floor(r.top));
             const w = Math.min(innerWidth, Math.ceil(r.right)) - x, h = Math.min(innerHeight, Math.ceil(r.bottom)) - y;
             return w > 0 && h > 0 ? { x, y, w, h } : null;`,
            css,
          ),
        );
  return { png: Buffer.from(await driver.takeScreenshot(), "base64"), crop };
}

/** Waits until an element matching `css` is on the page. */
export const waitForElement = (driver, css) => waitFor(css, async () => (await driver.findElements(By.css(css))).length > 0);
