// The Beat Writer's scene details header as the docs show it: the scene's
// characters, location, act and chapter, with the names its prose mentions
// offered under "Mentioned · add to scene", and the chapter chooser open.
import { By } from "selenium-webdriver";
import { openBeatWriter } from "../lib/board.mjs";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const ID = "2d4f6a83-7c5e-4b9d-8a31-5f7b9d1e3a46";
const PROSE = [
  "<p>The ferry left at dawn. Mara watched the gulls wheel over the harbour wall while Tomas checked the ropes a second time.</p>",
  "<p>“Doc says the crossing will be rough,” he said. She did not answer. Ostend was a grey line on the water, and then it was gone.</p>",
].join("");

const project = {
  version: 2,
  containerId: "3e5a7b94-8d6f-4c0e-9b42-6a8c0e2f4b57",
  planners: [
    {
      id: ID,
      name: "The Ferry",
      slotIds: [-1, -1, -1, null],
      slotUids: [`${ID}-c0`, `${ID}-c1`, `${ID}-c2`, null],
      titles: ["The last crossing", "Harbour lights", "Landfall", null],
      notes: [PROSE, "<p>Night at the quay.</p>", "<p>Rain.</p>", null],
      slotSynopses: ["Mara leaves the island for good.", null, null, null],
      sceneChars: [["Mara"], ["Tomas", "Henry Walsh"], ["Ines"], null],
      slotLocations: [null, "Ostend", "The Quay", null],
      slotActTags: ["Act 1", null, null, null],
      slotChapterTags: ["Leaving", "Leaving", "Arrivals", null],
      chapterOrder: ["Leaving", "Arrivals"],
      actZones: ["Act 1", "Act 2", "Act 3"],
      chapterTitles: ["Part One", null, null, null],
    },
  ],
  activeId: ID,
  charBios: { "Henry Walsh": { "also-called": "Doc" } },
  savedBy: "1.11.7",
};

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Ferry.qlmr");
  await openBeatWriter(driver, 0);
  await waitFor("the suggestions", async () => (await driver.findElements(By.css(".sd-mention"))).length >= 3);
  await hideCaret(driver);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "scene-details.png"));

  // The chapter chooser, with the board's chapters and a field for a new one.
  const ch = await waitFor("CH", async () => {
    for (const f of await driver.findElements(By.css(".sd-field")))
      if ((await f.getText()).startsWith("CH")) return f.findElement(By.css(".sd-value"));
    return null;
  });
  await ch.click();
  await waitFor("the chapter list", async () => (await driver.findElements(By.css(".sd-menu .sd-row"))).length > 0);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "scene-details-chapter.png"));
} finally {
  for (const app of running) await app.quit();
}
