// The tag popover as the tests and the screenshots reach it.
import { By } from "selenium-webdriver";
import { waitFor } from "./wait.mjs";

/** Selects `phrase` in an editor (the Beat Writer's by default); the middle of its first line in viewport pixels, or null when it is not there. */
export const selectInEditor = (driver, phrase, editor = ".bw-editor") =>
  driver.executeScript(
    `const walker = document.createTreeWalker(document.querySelector(arguments[1]), NodeFilter.SHOW_TEXT);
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
    editor,
  );

/** Right-clicks at a viewport point and waits for the tag popover. */
export async function rightClickForTags(driver, at) {
  await driver.actions().move({ x: at.x, y: at.y, origin: "viewport" }).contextClick().perform();
  return waitFor("the tag popover", async () => (await driver.findElements(By.css(".qm-tag-popover")))[0]);
}

/**
 * Selects `phrase` and right-clicks it until the tag popover answers: an editor that has just opened can
 * still take its text and lose the selection under the first click. Answers the popover.
 */
export async function tagPopoverOn(driver, phrase, editor = ".bw-editor") {
  return waitFor(`the tag popover on “${phrase}”`, async () => {
    const open = (await driver.findElements(By.css(".qm-tag-popover")))[0];
    if (open) return open;
    const at = await selectInEditor(driver, phrase, editor);
    if (!at) return null;
    await driver.actions().move({ x: at.x, y: at.y, origin: "viewport" }).contextClick().perform();
    await new Promise((r) => setTimeout(r, 400));
    return (await driver.findElements(By.css(".qm-tag-popover")))[0];
  });
}
