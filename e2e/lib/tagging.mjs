// The tag popover as the tests and the screenshots reach it.
import { By } from "selenium-webdriver";
import { waitFor } from "./wait.mjs";

/** Selects `phrase` in the Beat Writer's prose; the middle of its first line in viewport pixels, or null when it is not there. */
export const selectInEditor = (driver, phrase) =>
  driver.executeScript(
    `const walker = document.createTreeWalker(document.querySelector(".bw-editor"), NodeFilter.SHOW_TEXT);
     for (let n = walker.nextNode(); n; n = walker.nextNode()) {
       const at = n.data.indexOf(arguments[0]);
       if (at < 0) continue;
       const range = document.createRange();
       range.setStart(n, at);
       range.setEnd(n, at + arguments[0].length);
       getSelection().removeAllRanges();
       getSelection().addRange(range);
       const r = range.getClientRects()[0];
       return { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };
     }
     return null;`,
    phrase,
  );

/** Right-clicks at a viewport point and waits for the tag popover. */
export async function rightClickForTags(driver, at) {
  await driver.actions().move({ x: at.x, y: at.y, origin: "viewport" }).contextClick().perform();
  return waitFor("the tag popover", async () => (await driver.findElements(By.css(".qm-tag-popover")))[0]);
}
