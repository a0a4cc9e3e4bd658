// The Character Map seen from outside: opened as the menu's Characters ▸
// Character Map opens it, and what its canvas shows.
import { By } from "selenium-webdriver";
import { waitFor } from "./wait.mjs";

/** Sends what the menu sends for Characters ▸ Character Map, and waits for the map's canvas. */
export async function openCharacterMap(driver) {
  await driver.executeScript(
    `window.dispatchEvent(new CustomEvent("host-menu-command")); window.dispatchEvent(new CustomEvent("host-cmm-tree"));`,
  );
  await waitFor("the Character Map", async () => (await driver.findElements(By.css(".qm-charmap-canvas"))).length > 0);
}

/** Every node's name and place on the map, as drawn. */
export function nodePlaces(driver) {
  return driver.executeScript(`
    const out = {};
    for (const g of document.querySelectorAll(".qm-charmap-node")) {
      const m = /translate\\(([-\\d.e]+) ([-\\d.e]+)\\)/.exec(g.getAttribute("transform"));
      out[g.dataset.name] = m ? [Number(m[1]), Number(m[2])] : null;
    }
    return out;`);
}

/** Clicks a toolbar button of the map by its text. */
export async function clickMapTool(driver, text) {
  const button = await waitFor(
    `the map's “${text}”`,
    async () =>
      (await driver.findElements(By.xpath(`//*[contains(@class,"qm-charmap-toolbar")]//button[normalize-space(.)="${text}"]`)))[0],
  );
  await button.click();
}

/** Waits until no arrangement is running. */
export async function arrangedAtRest(driver) {
  await waitFor("the arrangement", async () => (await driver.findElements(By.css(".qm-charmap-arranging"))).length === 0, 60000);
}

/**
 * In the page: a timer ticking every 10 ms (`tick`, to clear) keeps in
 * `worst` how much later than due a tick came: how long an input would have
 * waited for the page.
 */
export const WATCH_STALLS = `
  let last = performance.now();
  let worst = 0;
  const tick = setInterval(() => {
    const now = performance.now();
    worst = Math.max(worst, now - last - 10);
    last = now;
  }, 10);`;
