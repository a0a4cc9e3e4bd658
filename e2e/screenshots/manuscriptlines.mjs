// The flagged Manuscript as the docs show it: Edit mode over three beats,
// Line Editing's amber squiggles and a misspelling in each of two chapters,
// and the spelling popover of a word that is also flagged, with the flag
// under it.
import { By } from "selenium-webdriver";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { focusedOrigin, rightClickWord, underlined } from "../lib/spelling.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const ID = "3e7a9c15-6b2d-4f8e-a1c3-5d7e9f1a2b46";

const project = {
  version: 2,
  containerId: "4f8b0d26-7c3e-4a9f-b2d4-6e8f0a1b2c57",
  planners: [
    {
      id: ID,
      name: "The Ferry",
      slotIds: [-1, -1, -1, null],
      slotUids: [0, 1, 2].map((i) => `${ID}-c${i}`).concat([null]),
      titles: ["The last crossing", "Mid-channel", "The far harbour", null],
      notes: [
        "<p>The ferry left at dawn. Mara watched the gulls wheel over teh teh harbour wall, grey against a paler grey.</p><p>“Listen.” Tomas said. “Can you hear the bell?”</p>",
        "<p>She had crossed this water a hundred times and never once looked back at the town. Today she did, and it looked smaller then she remembered.</p>",
        "<p>By evening the lamps were lit along the the quay, and the harbour smelled of diesel and rope.</p>",
        null,
      ],
      sceneChars: [["Mara", "Tomas"], ["Mara"], ["Mara", "Tomas"], null],
      slotChapterTags: ["The Crossing", "The Crossing", "Landfall", null],
      chapterOrder: ["The Crossing", "Landfall"],
      chapterTitles: ["Part One", null, null, null],
    },
  ],
  activeId: ID,
  savedBy: "1.11.7",
};

const running = [];
try {
  const { driver, dirs } = await launchForPictures(running, project, "The Ferry.qlmr");
  await driver.findElement(By.css(".qm-tb-view.is-manuscript")).click();
  await waitFor("the manuscript", async () => (await driver.findElements(By.css(".qm-ms [data-beat-key]"))).length === 3);
  await driver.findElement(By.xpath("//div[@aria-label='Mode']/button[normalize-space()='Edit']")).click();
  await waitFor("the flags", () => driver.executeScript(`return (CSS.highlights.get("qm-lineedit-doc")?.size ?? 0) >= 3`));
  await waitFor("the misspellings", async () => (await underlined(driver)).includes("teh"));
  await hideCaret(driver);
  await rightClickWord(driver, await focusedOrigin(dirs, driver), "teh");
  await waitFor(
    "the flag under the spelling",
    async () => (await driver.findElements(By.css(".qm-spell-pop .qm-line-details"))).length === 1,
  );
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "manuscript-lineedit.png"));
} finally {
  for (const app of running) await app.quit();
}
