// Hover cards in the real window: the pointer rests on a control through the
// driver's own pointer, and the card that opens is read back.
import { By, Origin } from "selenium-webdriver";
import { waitFor } from "./wait.mjs";

/** Moves the pointer onto `selector`'s element and waits for the card titled `title` (with the pill `keys` when given); returns its title, pill and link. */
export async function hoverCard(driver, selector, title, keys) {
  const el = await driver.findElement(By.css(selector));
  await driver.actions().move({ origin: el }).perform();
  return waitFor(`the hover card "${title}"`, () =>
    driver.executeScript(
      `const c = document.querySelector(".qm-hh-card");
      if (!c || c.style.visibility === "hidden") return null;
      const t = c.querySelector(".qm-hh-title")?.textContent;
      const keys = c.querySelector(".qm-hh-keys")?.textContent ?? "";
      return t === arguments[0] && (arguments[1] === null || keys === arguments[1]) ? { title: t, keys, link: !!c.querySelector(".qm-hh-more") } : null;`,
      title,
      keys ?? null,
    ),
  );
}

/** Moves the pointer off every control, to the page's bottom left corner, and waits for the card to go. */
export async function pointerAway(driver) {
  await driver.actions().move({ origin: Origin.VIEWPORT, x: 4, y: 600 }).perform();
  await waitFor("no hover card", async () => (await driver.findElements(By.css(".qm-hh-card"))).length === 0);
}

/** Moves the pointer into the open card and chooses its "Learn more" link. */
export async function learnMore(driver) {
  const link = await driver.findElement(By.css(".qm-hh-card .qm-hh-more"));
  await driver.actions().move({ origin: link }).click().perform();
}
