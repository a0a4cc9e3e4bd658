// The chapter arc band as the docs show it: a mystery in six chapters over
// four named stages, the pointer near a free boundary offering a new node.
import { By } from "selenium-webdriver";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const ID = "9d2f4b60-1a3c-4e7d-8b25-6c0e8f1a3d57";

// Each chapter and its scenes, in reading order.
const CHAPTERS = [
  ["The Telegram", ["A wire from Harwick", "The night train"]],
  ["Harwick Hall", ["A cold welcome", "The portrait gallery"]],
  ["The Study", ["The locked drawer", "Ink on the blotter", "A second key"]],
  ["The Storm", ["Lights out", "A scream on the stair"]],
  ["Confessions", ["The gardener's story", "What the maid saw"]],
  ["Morning", ["The name in the will"]],
];

const titles = [];
const tags = [];
for (const [chapter, scenes] of CHAPTERS)
  for (const s of scenes) {
    titles.push(s);
    tags.push(chapter);
  }
titles.push(null);
tags.push(null);

const project = {
  version: 2,
  containerId: "2b7e9c14-5d3a-4f68-a0c2-8e1d6b4f9a35",
  planners: [
    {
      id: ID,
      name: "The Harwick Affair",
      slotIds: titles.map((t) => (t === null ? null : -1)),
      slotUids: titles.map((t, i) => (t === null ? null : `${ID}-c${i}`)),
      titles,
      notes: titles.map(() => null),
      chapterTitles: titles.map((_, i) => (i === 0 ? "The Harwick Affair" : null)),
      slotChapterTags: tags,
      chapterOrder: CHAPTERS.map(([c]) => c),
      structureMarkers: [2, 7, 11],
      structureLabels: ["Setup", "Investigation", "", "Resolution"],
    },
  ],
  activeId: ID,
  savedBy: "1.11.7",
};

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Harwick Affair.qlmr", 6);
  await driver.findElement(By.css(".qm-tb-view.is-group")).click();
  await waitFor("the chapters", async () => (await driver.findElements(By.css(".qm-chapter"))).length === CHAPTERS.length);
  await waitFor("the arc band", async () => (await driver.findElements(By.css(".qm-arc-band-stage"))).length === 4);
  await hideCaret(driver);
  // The pointer just past the boundary before the fifth scene.
  const at = await driver.executeScript(`
    const b = document.querySelector(".qm-arc-band");
    const r = b.querySelector(".qm-arc-band-stages").getBoundingClientRect();
    return { x: Math.round(r.left + (r.width * 4) / Number(b.dataset.slots)) + 8, y: Math.round(r.top + r.height / 2) };`);
  await driver.actions().move({ x: at.x, y: at.y, origin: "viewport" }).perform();
  await waitFor("the + at the boundary", async () => (await driver.findElements(By.css('.qm-arc-band-add[data-slot="4"]'))).length === 1);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "arc-band.png"));
} finally {
  for (const app of running) await app.quit();
}
