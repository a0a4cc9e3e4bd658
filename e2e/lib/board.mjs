// Steps on the board page that several test files take.
import { By } from "selenium-webdriver";
import { scrollIntoView, waitFor } from "./wait.mjs";

/** Compact cards, which keep more of the board on the screen: the card-view button steps full → mini → compact. */
export async function compactCards(driver) {
  const count = (css) => driver.executeScript("return document.querySelectorAll(arguments[0]).length", css);
  await driver.findElement(By.css(".qm-tb-cardview")).click();
  await waitFor("mini cards", async () => (await count(".qm-card-mini")) > 0);
  await driver.findElement(By.css(".qm-tb-cardview")).click();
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
