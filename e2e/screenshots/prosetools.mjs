// The Beat Writer's prose tools as the docs show them: a Line Editing flag
// with its popover, Spotlight over a scene, Find & Replace with its marks,
// and Changes since the card was opened.
import { By } from "selenium-webdriver";
import { clickTool } from "../lib/beatTools.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const ID = "8c1e5a62-3f7b-4d9c-8e95-6a7b8c9d0e12";
const PROSE = [
  "<p>The ferry left at dawn. Mara watched the the gulls wheel over the harbour wall, grey against a paler grey.</p>",
  "<p>“Listen,” Tomas said. “Can you hear the bell?” She could. It rang twice, then the wind took it, and the smell of diesel and salt came back over the rail.</p>",
  "<p>She had crossed this water a hundred times and never once looked back at the town. Today she did, and the harbour looked smaller than she remembered it.</p>",
].join("");

const project = {
  version: 2,
  containerId: "9d2f6b73-4a8c-4e0d-9fa6-7b8c9d0e1f23",
  planners: [
    {
      id: ID,
      name: "The Ferry",
      slotIds: [-1, null],
      slotUids: [`${ID}-c0`, null],
      titles: ["The last crossing", null],
      notes: [PROSE, null],
      sceneChars: [["Mara", "Tomas"], null],
      chapterTitles: ["Part One", null],
    },
  ],
  activeId: ID,
  savedBy: "1.11.7",
};

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Ferry.qlmr");
  const editor = await openBeatWriter(driver, 0);
  await waitFor("a flag", () => driver.executeScript(`return (CSS.highlights.get("qm-lineedit")?.size ?? 0) > 0`));
  await hideCaret(driver);

  // The doubled word's popover, opened by a right-click on it.
  const at = await driver.executeScript(`
    const s = [...CSS.highlights.get("qm-lineedit")][0];
    const r = document.createRange(); r.setStart(s.startContainer, s.startOffset); r.setEnd(s.endContainer, s.endOffset);
    const b = r.getBoundingClientRect(); return { x: Math.round(b.left + b.width / 2), y: Math.round(b.top + b.height / 2) };`);
  await driver.actions().move({ x: at.x, y: at.y, origin: "viewport" }).contextClick().perform();
  await waitFor("the popover", async () => (await driver.findElements(By.css(".qm-line-popover"))).length === 1);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "lineedit-popover.png"));
  await driver.executeScript(`document.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }))`);
  await waitFor("the popover closed", async () => (await driver.findElements(By.css(".qm-line-popover"))).length === 0);

  // Spotlight: Dialogue and Sound.
  await clickTool(driver, "Spotlight");
  for (const [css, text] of [
    [".bw-spotlight-view", "Dialogue"],
    [".bw-sense", "Sound"],
  ]) {
    const b = await waitFor(text, async () => {
      for (const e of await driver.findElements(By.css(`.bw-spotlight-menu ${css}`)))
        if ((await e.getAttribute("textContent")).includes(text)) return e;
      return null;
    });
    await b.click();
  }
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "spotlight.png"));
  // The same two again take the marks off; the tool closes the menu.
  for (const [css, text] of [
    [".bw-spotlight-view", "Dialogue"],
    [".bw-sense", "Sound"],
  ]) {
    const b = await waitFor(text, async () => {
      for (const e of await driver.findElements(By.css(`.bw-spotlight-menu ${css}`)))
        if ((await e.getAttribute("textContent")).includes(text)) return e;
      return null;
    });
    await b.click();
  }
  await clickTool(driver, "Spotlight");

  // Find & Replace on "harbour".
  await clickTool(driver, "Find");
  const field = await waitFor("the Find field", async () => (await driver.findElements(By.css(".bw-find-field")))[0]);
  await field.sendKeys("harbour");
  await waitFor("the marks", async () => (await driver.findElements(By.css("mark.find-hi"))).length === 2);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "find-replace.png"));
  await driver.findElement(By.css(".bw-find-close")).click();

  // Changes after an edit.
  await editor.click();
  await driver.executeScript(`
    const p = document.querySelector(".bw-editor p:last-child");
    const sel = getSelection(); const r = document.createRange(); r.selectNodeContents(p); r.collapse(false); sel.removeAllRanges(); sel.addRange(r);`);
  await editor.sendKeys(" The town was already gone behind the rain.");
  await clickTool(driver, "Changes");
  await waitFor("the changes", async () => (await driver.findElements(By.css(".bw-changes-body ins"))).length > 0);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "changes.png"));
} finally {
  for (const app of running) await app.quit();
}
