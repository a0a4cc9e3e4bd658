// Writing Settings and Micro-Revision as the docs show them: the dialog over
// the Beat Writer, and a beat read sentence by sentence.
import { By, Key } from "selenium-webdriver";
import { clickTool } from "../lib/beatTools.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const ID = "5c8d0e43-9f6a-4d1c-8a37-4e9f1b2c3d58";
const PROSE = [
  "<p>The ferry left at dawn. Mara watched the gulls wheel over the harbour wall, grey against a paler grey.</p>",
  "<p>“Listen,” Tomas said. “Can you hear the bell?” She could. It rang twice, then the wind took it.</p>",
  "<p>She had crossed this water a hundred times and never once looked back at the town. Today she did.</p>",
].join("");

const project = {
  version: 2,
  containerId: "6d9e1f54-0a7b-4e2d-9b48-5f0a2c3d4e69",
  planners: [
    {
      id: ID,
      name: "The Ferry",
      slotIds: [-1, null],
      slotUids: [`${ID}-c0`, null],
      titles: ["The last crossing", null],
      notes: [PROSE, null],
      chapterTitles: ["Part One", null],
    },
  ],
  activeId: ID,
  savedBy: "1.11.7",
};

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Ferry.qlmr");
  await openBeatWriter(driver, 0);
  await hideCaret(driver);

  await clickTool(driver, "Writing Settings", { byTitle: true });
  await waitFor("the Writing Settings dialog", async () => (await driver.findElements(By.css(".bw-wsd"))).length === 1);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "writing-settings.png"));
  await driver.findElement(By.css(".bw-wsd-close")).click();

  await clickTool(driver, "Micro-Revision");
  await waitFor("Micro-Revision", async () => (await driver.findElements(By.css(".mr-view"))).length === 1);
  await driver.actions().sendKeys(Key.ARROW_RIGHT, Key.ARROW_RIGHT).perform();
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "micro-revision.png"));
} finally {
  for (const app of running) await app.quit();
}
