// Split view as the docs show it: the chooser with an earlier draft of the
// open beat and the board's other scenes, then a second scene open beside the
// one being written.
import { By } from "selenium-webdriver";
import { clickTool } from "../lib/beatTools.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, sleep, waitFor } from "../lib/wait.mjs";

const ID = "3e5a7c91-2b4d-4f6e-8a0c-1d3f5b7e9a20";
const MAIN_ID = "7a9c1e3b-5d7f-4a2c-9e4b-6d8f0a2c4e61";
const span = (id) => `<span data-beat-id="${id}" style="display:none"></span>`;
const MAIN = [
  "<p>The ferry left at dawn. Mara watched the gulls wheel over the harbour wall, grey against a paler grey.</p>",
  "<p>“Listen,” Tomas said. “Can you hear the bell?” She could. It rang twice, then the wind took it, and the smell of diesel and salt came back over the rail.</p>",
  "<p>She had crossed this water a hundred times and never once looked back at the town. Today she did.</p>",
].join("");
const HARBOUR = [
  "<p>The harbour was empty but for the gulls and a boy mending nets on the slipway.</p>",
  "<p>He did not look up when Mara passed. Nobody here looked up any more; the boats came and went, and the ones who left did not write.</p>",
].join("");

const project = {
  version: 2,
  containerId: "4f6b8d02-3c5e-4a7f-9b1d-2e4a6c8e0b31",
  planners: [
    {
      id: ID,
      name: "The Ferry",
      slotIds: [-1, -1, -1, null],
      slotUids: [`${ID}-c0`, `${ID}-c1`, `${ID}-c2`, null],
      titles: ["The last crossing", "Harbour", "The far bank", null],
      notes: [span(MAIN_ID) + MAIN, HARBOUR, null, null],
      statuses: ["draft2", null, null, null],
      slotStacks: [null, [-1], null, null],
      stackUids: [null, [`${ID}-c1-0`], null, null],
      stackTitles: [null, ["The boy on the slipway"], null, null],
      stackNotes: [null, [""], null, null],
      chapterTitles: ["Part One", null, null, null],
    },
  ],
  activeId: ID,
  beatVersions: {
    [MAIN_ID]: [{ ts: Date.UTC(2024, 1, 12, 9, 30), label: "Draft 1 · 12 Feb", html: "<p>The ferry left early.</p>", stage: "draft1" }],
  },
  savedBy: "1.11.7",
};

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Ferry.qlmr");
  await openBeatWriter(driver, 0);
  await hideCaret(driver);

  await clickTool(driver, "Split View");
  await waitFor("the chooser's draft", async () => (await driver.findElements(By.css(".bw-split-choice-draft"))).length === 1);
  // The window is drawn a moment after the sheet widens; what the page holds is right before the picture is.
  await sleep(800);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "split-view-chooser.png"));

  const harbour = await waitFor("Harbour", async () => {
    for (const b of await driver.findElements(By.css(".bw-split-choice")))
      if ((await b.getAttribute("textContent")).includes("Harbour")) return b;
    return null;
  });
  await harbour.click();
  await waitFor("the second pane", async () => (await driver.findElements(By.css(".bw-split-editor"))).length === 1);
  await driver.findElement(By.css(".bw-editor")).click();
  await sleep(800);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "split-view.png"));
} finally {
  for (const app of running) await app.quit();
}
