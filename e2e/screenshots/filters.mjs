// The filter matrix as the docs show it: a book of eight scenes with a cast,
// places, stages, acts and chapter colours, two characters chosen; then the
// board under the filter, with its banner and a stack laid out for the one
// stacked card that passes.
import { By } from "selenium-webdriver";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const ID = "5d6e7f80-9a1b-4c2d-8e3f-40516273a4b5";

const scenes = [
  { title: "The last ferry", chars: ["Edda"], place: "Ferry landing, Norrvik", status: "done", act: "Act 1", chapter: "Crossing" },
  {
    title: "A stranger's trunk",
    chars: ["Edda", "Halvard"],
    place: "Ferry landing, Norrvik",
    status: "draft2",
    act: "Act 1",
    chapter: "Crossing",
  },
  { title: "Lamps out", chars: ["Sigrun"], place: "Inn", status: "draft1", act: "Act 1", chapter: "The Inn" },
  {
    title: "What the trunk holds",
    chars: ["Halvard"],
    place: "Inn",
    status: "wip",
    act: "Act 2",
    chapter: "The Inn",
    stack: [["Edda", "Edda listens at the door"]],
  },
  { title: "Ice on the sound", chars: ["Sigrun", "Halvard"], place: "Shore", status: "wip", act: "Act 2", color: "fill:#bfddf0" },
  { title: "The letter burns", chars: ["Edda"], place: "Inn", act: "Act 2", chapter: "Embers" },
  { title: "Footprints", chars: ["Sigrun"], place: "Shore", act: "Act 3", chapter: "Embers" },
  { title: "Morning boat", chars: ["Edda", "Sigrun"], place: "Ferry landing, Norrvik", act: "Act 3", chapter: "Embers" },
];

const at = (fn) => [...scenes.map(fn), null];
const project = {
  version: 2,
  containerId: "6e7f8091-ab2c-4d3e-9f40-516273a4b5c6",
  planners: [
    {
      id: ID,
      name: "Winter Crossing",
      slotIds: at(() => -1),
      slotUids: at((_, i) => `${ID}-c${i}`),
      titles: at((s) => s.title),
      notes: at(() => null),
      sceneChars: at((s) => s.chars),
      slotLocations: at((s) => s.place),
      statuses: at((s) => s.status ?? null),
      slotActTags: at((s) => s.act),
      slotChapterTags: at((s) => s.chapter ?? null),
      sceneColors: at((s) => s.color ?? null),
      slotStacks: at((s) => (s.stack ? s.stack.map(() => -1) : null)),
      stackUids: at((s, i) => (s.stack ? s.stack.map((_, j) => `${ID}-c${i}-${j}`) : null)),
      stackTitles: at((s) => (s.stack ? s.stack.map(([, t]) => t) : null)),
      stackChars: at((s) => (s.stack ? s.stack.map(([c]) => [c]) : null)),
      chapterOrder: ["Crossing", "The Inn", "Embers"],
      actLabels: ["Act 1", "Act 2", "Act 3"],
    },
  ],
  activeId: ID,
  charColors: { Edda: "#266210", Halvard: "#872341", Sigrun: "#81a6c6" },
  savedBy: "1.11.7",
};

const option = (driver, label) => driver.findElement(By.xpath(`//button[contains(@class,"qm-fm-option")][.//span[text()="${label}"]]`));

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "Winter Crossing.qlmr", 8);
  await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-filter-matrix"))`);
  await waitFor("the matrix", async () => (await driver.findElements(By.css(".qm-fm"))).length === 1);
  await (await option(driver, "Edda")).click();
  await (await option(driver, "WIP")).click();
  await (await option(driver, "Draft 2")).click();
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "filter-matrix.png"));
  await (await option(driver, "WIP")).click();
  await (await option(driver, "Draft 2")).click();
  await driver.findElement(By.css(".qm-fm-close")).click();
  await waitFor("the banner", async () => (await driver.findElements(By.css(".qm-filter-banner"))).length === 1);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "filtered-board.png"));
} finally {
  for (const app of running) await app.quit();
}
