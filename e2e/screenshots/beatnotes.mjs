// The Beat Writer's beat notes as the docs show them: a scene with a named
// gap, its notes, tasks and stems beside the page, and the gap's note open
// with a replacement typed and previewed in place; and the Manuscript's
// notes strip beside the document.
import { By } from "selenium-webdriver";
import { clickTool } from "../lib/beatTools.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const ID = "5c8d4e3a-9f6b-4d1c-a073-2e4f6b8d0a35";
const UID = `${ID}-c0`;
const gap = `<span class="bw-gap" data-gap-id="gap-m1" contenteditable="false" data-gap-label="ferryman">[…]</span>\u200B`;
const PROSE = [
  `<p>The ferry left at dawn. Mara watched the gulls wheel over the harbour wall, grey against a paler grey, while ${gap} coiled the stern rope without looking at her.</p>`,
  "<p>“Listen,” Tomas said. “Can you hear the bell?” She could. It rang twice, then the wind took it, and the smell of diesel and salt came back over the rail.</p>",
  "<p>She had crossed this water a hundred times and never once looked back at the town. Today she did, and the harbour looked smaller than she remembered it.</p>",
].join("");

const note = (id, patch) => ({ id, text: "", createdAt: 1700000000000, slotIndex: 0, cardUid: UID, boardId: ID, ...patch });

const project = {
  version: 2,
  containerId: "6d9e5f4b-0a7c-4e2d-b184-3f5a7c9e1b46",
  planners: [
    {
      id: ID,
      name: "The Ferry",
      slotIds: [-1, null],
      slotUids: [UID, null],
      titles: ["The last crossing", null],
      notes: [PROSE, null],
      sceneChars: [["Mara", "Tomas"], null],
      chapterTitles: ["Part One", null],
      slotChapterTags: ["The Crossing", null],
      stickyNotes: [
        note("pn-1700000000000-gap1", {
          kind: "gap",
          gapId: "gap-m1",
          gapLabel: "ferryman",
          action: "name",
          text: "He should have a name a local would use.",
        }),
        note("pn-1700000000000-tide", { text: "Check when the tide turns at this harbour in early spring.", action: "research" }),
        note("pn-1700000000000-look", {
          text: "Mara never looks back until this scene: make it cost her something.",
          chars: ["Mara"],
          category: "character",
        }),
        note("pn-1700000000000-bell", { text: "Plant the bell here so the last chapter can ring it.", category: "structure" }),
        note("pn-1700000000000-old1", { text: "Cut the weather report.", done: true }),
      ],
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
  await clickTool(driver, "Notes");
  await waitFor("the panel", async () => (await driver.findElements(By.css(".bn-panel .bn-card"))).length > 0);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "beat-notes.png"));

  // The gap's note, opened from the gap in the prose, with a replacement typed.
  await driver.findElement(By.css('.bw-editor [data-gap-id="gap-m1"]')).click();
  const editor = await waitFor("the gap's note", async () => (await driver.findElements(By.css(".bn-editor")))[0]);
  const field = await editor.findElement(By.xpath(`.//label[contains(., "The words that replace")]//input`));
  await field.sendKeys("old Hollis");
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "beat-notes-gap.png"));

  // The Manuscript's strip: the board's notes under their chapter.
  await driver.findElement(By.css(".bw-close")).click();
  await waitFor("the Beat Writer closed", async () => (await driver.findElements(By.css(".bw-editor"))).length === 0);
  await driver.findElement(By.css(".qm-tb-view.is-manuscript")).click();
  await waitFor("the strip", async () => (await driver.findElements(By.css(".qm-ms-panel .bn-card"))).length > 0);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "manuscript-notes.png"));
} finally {
  for (const app of running) await app.quit();
}
