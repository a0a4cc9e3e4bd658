// Steps on the board page that several test files take.
import { By } from "selenium-webdriver";
import { scrollIntoView, waitFor } from "./wait.mjs";

const HEIGHT_NAMES = { full: "Detailed", mini: "Essential", compact: "Compact" };
const SPREAD_NAMES = { stacked: "Stacked", fanned: "Fanned" };

/** The All Tracks cell of a card look in the card-view popover, with the popover opened from the toolbar first. */
export async function cardViewCell(driver, height, spread = "stacked") {
  const css = `.qm-cvp-cell[aria-label="${HEIGHT_NAMES[height]} · ${SPREAD_NAMES[spread]}"]`;
  if ((await driver.findElements(By.css(css))).length === 0) await driver.findElement(By.css(".qm-tb-cardview")).click();
  return waitFor("the card-view popover", async () => (await driver.findElements(By.css(css)))[0]);
}

/** Chooses a card look for the whole board from the card-view popover. */
export async function chooseCardView(driver, height, spread = "stacked") {
  await (await cardViewCell(driver, height, spread)).click();
  await waitFor("the popover to close", async () => (await driver.findElements(By.css(".qm-cvp"))).length === 0);
}

/** Compact cards, which keep more of the board on the screen. */
export async function compactCards(driver) {
  const count = (css) => driver.executeScript("return document.querySelectorAll(arguments[0]).length", css);
  await chooseCardView(driver, "compact");
  await waitFor("compact cards", async () => (await count(".qm-card-mini")) === 0 && (await count(".qm-card-compact")) > 0);
}

/** A field of the card at a slot, scrolled into view as a writer would scroll to it. */
export async function cardField(driver, slot, cls) {
  const css = `[data-slot="${slot}"] .${cls}`;
  return scrollIntoView(driver, async () => (await driver.findElements(By.css(css)))[0]);
}

/** Opens the Beat Writer of the card at a slot; it is ready to type into once its editor has taken the focus. */
export async function openBeatWriter(driver, slot) {
  await (await cardField(driver, slot, "qm-expand")).click();
  const editor = await waitFor("the Beat Writer", async () => (await driver.findElements(By.css(".bw-editor")))[0]);
  await waitFor("the Beat Writer's editor to take the focus", () =>
    driver.executeScript(`return document.activeElement?.classList.contains("bw-editor") === true`),
  );
  return editor;
}
