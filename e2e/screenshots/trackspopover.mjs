// The Tracks popover as the docs show it: a book of four tracks, the popover
// open under the Tracks button with each track's scenes counted.
import { By } from "selenium-webdriver";
import { setLook } from "../lib/library.mjs";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const ID = "3c4f0e2a-3c4d-4e5f-8a9b-0c1d2e3f4a91";

// Each track: its title and its scenes; every track ends in an empty slot, as the board keeps it.
const TRACKS = [
  ["The Village", ["The well runs dry", "A stranger at the inn", "Market day"]],
  ["The Road North", ["Leaving at first light", "The ferryman's price"]],
  ["The Mountain", ["Snow on the pass", "The shepherd's hut", "Avalanche", "Rescue"]],
  ["Homecoming", ["The well again"]],
];

const titles = [];
const chapterTitles = [];
for (const [track, scenes] of TRACKS) {
  for (const [i, s] of [...scenes, null].entries()) {
    titles.push(s);
    chapterTitles.push(i === 0 ? track : null);
  }
}

const project = {
  version: 2,
  containerId: "4e2d9b1a-6c1b-4d57-9a43-1f3f5d0c2a93",
  planners: [
    {
      id: ID,
      name: "The Dry Well",
      slotIds: titles.map((t) => (t === null ? null : -1)),
      slotUids: titles.map((t, i) => (t === null ? null : `${ID}-c${i}`)),
      titles,
      notes: titles.map(() => null),
      chapterTitles,
    },
  ],
  activeId: ID,
  savedBy: "1.11.7",
};

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Dry Well.qlmr", 10);
  await pageAtRest(driver);
  await driver.findElement(By.css(".qm-tb-tracks")).click();
  await waitFor("the Tracks popover", async () => (await driver.findElements(By.css(".qm-tp-row"))).length === 4);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "tracks-popover.png"));
  await setLook(driver, true);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "tracks-popover-dark.png"));
  await setLook(driver, false);
} finally {
  for (const app of running) await app.quit();
}
