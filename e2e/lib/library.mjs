// Steps in the card library that the library test and its screenshots take.
import { By } from "selenium-webdriver";
import { waitFor } from "./wait.mjs";

export const LIBRARY_BOARD_ID = "3f6a1c22-8d0e-4b7a-9c15-2e7d4b90a611";

/** A project whose board holds two techniques, a psychology card and a scene card of its own. */
export function libraryProject() {
  const board = {
    id: LIBRARY_BOARD_ID,
    name: "The Salt House",
    slotIds: [1, -100001, 6, -1, null],
    slotUids: [0, 1, 2, 3].map((i) => `${LIBRARY_BOARD_ID}-c${i}`).concat([null]),
    titles: ["The inheritance", "What the town says", "The cost of the key", "Low tide", null],
    chapterTitles: ["Part One", null, null, null, null],
  };
  return {
    version: 2,
    containerId: "c0a5e2f1-7b3d-4e88-a1c2-5d6f7e8a9b10",
    planners: [board],
    activeId: LIBRARY_BOARD_ID,
    savedBy: "1.11.7",
  };
}

/** Sends what the menu sends for an item that moves to a route (View ▸ Favourites, Tools ▸ Character Names). */
export async function menuNavigate(driver, route) {
  await driver.executeScript(
    `window.dispatchEvent(new CustomEvent("host-menu-command"));
     window.dispatchEvent(new CustomEvent("host-navigate", { detail: arguments[0] }));`,
    route,
  );
}

/** What a board card shows in its footer: the kind's name and the filled segments of its three SDT bars. */
export async function boardCardFooters(driver) {
  return driver.executeScript(`return [...document.querySelectorAll(".qm-card")].map((card) => ({
    name: card.querySelector(".qm-type-name > span")?.textContent ?? "",
    sdt: [...card.querySelectorAll(".qm-sdt-bar")].map((bar) => [...bar.querySelectorAll(".qm-sdt-seg")].filter((s) => s.style.background !== "").length),
  }))`);
}

/** Waits for the page of a route to show (the root element names the page). */
export async function waitForPage(driver, page) {
  await waitFor(`the ${page} page`, () =>
    driver.executeScript(`return document.querySelector(".qm-root")?.dataset.route === arguments[0]`, page),
  );
}

/** The elements matching `css`, once there is at least one. */
export async function elements(driver, css, what = css) {
  return waitFor(what, async () => {
    const found = await driver.findElements(By.css(css));
    return found.length > 0 ? found : null;
  });
}

/** Turns the dark look on or off as the menu's Theme items do. */
export async function setLook(driver, dark) {
  await driver.executeScript(
    `window.dispatchEvent(new CustomEvent("host-theme-set", { detail: arguments[0] }))`,
    dark ? "obsidian" : "light",
  );
  await waitFor("the look", () =>
    driver.executeScript(`return document.documentElement.classList.contains("theme-obsidian") === arguments[0]`, dark),
  );
}

/** Clicks the first element matching `css` once it can take a click (it may still be moving into place). */
export async function clickWhenReady(driver, css, what = css) {
  await waitFor(what, async () => {
    const [el] = await driver.findElements(By.css(css));
    if (!el) return false;
    await el.click();
    return true;
  });
}
