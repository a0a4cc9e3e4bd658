// Spell checking in the Beat Writer: the right-click popover on an
// underlined word, then the Spell Check panel on the same prose.
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { hideCaret, saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { buttonIn, focusedOrigin, oneScene, openSpellCheck, rightClickWord, underlined } from "../lib/spelling.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const PROSE =
  "<p>The ferry left at dawn, as it always did, and Mara watched the harbour lights go out one by one behind teh wake.</p>" +
  "<p>She had packed a single bag. Her brother had promised to meet her on the far side, though his last letter had been shorter than usual and had arived a week late.</p>";

const project = () =>
  oneScene({
    boardId: "3e7a1c52-9d04-4b6f-a1e8-5c2b7d9f0a13",
    containerId: "4f8b2d63-0e15-4c70-b2f9-6d3c8e0a1b24",
    name: "The Crossing",
    title: "The dawn ferry",
    prose: PROSE,
  });

const running = [];
try {
  const { driver, dirs } = await launchWithProject(running, project(), "The Crossing.qlmr");
  await sizeForScreenshots(driver);
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
  await openBeatWriter(driver, 0);
  await hideCaret(driver);
  await waitFor("the underlines", async () => (await underlined(driver)).length === 2);
  const origin = await focusedOrigin(dirs, driver);
  await rightClickWord(driver, origin, "teh");
  await buttonIn(driver, '[aria-label="Spelling"]', "the");
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "spelling-popover.png"));
  await driver.executeScript(`document.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape" }))`);
  await openSpellCheck(driver);
  await buttonIn(driver, '[aria-label="Spell Check"]', "Change");
  await waitFor("the suggestions", () => driver.executeScript(`return !!document.querySelector(".qm-spc-suggestion")`));
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "spell-check.png"));
} finally {
  for (const app of running) await app.quit();
}
