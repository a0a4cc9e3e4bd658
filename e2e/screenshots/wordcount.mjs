// Word Count as the docs show it: a novel in two parts with a target and a
// deadline, two weeks of writing behind it, and the panel open beside the board.
import { By } from "selenium-webdriver";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const ID = "5a1c7e30-2b4d-4c6e-8f70-91a2b3c4d5e6";
const prose = (n) =>
  `<p>${Array.from({ length: n }, (_, i) => ["the", "tide", "turned", "slowly", "under", "grey", "skies"][i % 7]).join(" ")}.</p>`;

const scenes = [
  ["The lamp is lit", 2400, 3000],
  ["Fog on the causeway", 1850, 2500],
  ["A boat without lights", 2900, 3000],
  ["The keeper's log", 0, 2000],
  ["Storm warning", 1200, 2500],
  ["What the sea returns", 0, 3000],
];

function history(today) {
  const out = {};
  let total = 1200;
  for (let back = 14; back >= 1; back--) {
    const d = new Date(today);
    d.setDate(d.getDate() - back);
    total += back % 5 === 0 ? 0 : 250 + ((back * 137) % 600);
    out[d.toISOString().slice(0, 10)] = total;
  }
  return out;
}

const today = new Date();
const deadline = new Date(today);
deadline.setDate(deadline.getDate() + 45);

const project = {
  version: 2,
  containerId: "6b2d8f41-3c5e-4d7f-9081-a2b3c4d5e6f7",
  planners: [
    {
      id: ID,
      name: "The Lighthouse",
      slotIds: scenes.map(() => -1),
      slotUids: scenes.map((_, i) => `${ID}-c${i}`),
      titles: scenes.map((s) => s[0]),
      notes: scenes.map((s) => (s[1] ? prose(s[1]) : null)),
      slotWordCounts: scenes.map((s) => s[2]),
      chapterTitles: scenes.map((_, i) => (i === 0 ? "Part One: The Light" : i === 3 ? "Part Two: The Dark" : null)),
      targetWordCount: 90000,
      targetDeadline: deadline.toISOString().slice(0, 10),
      wordHistory: history(today),
    },
  ],
  activeId: ID,
  savedBy: "1.11.7",
};

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Lighthouse.qlmr", 6);
  await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-view-wc"))`);
  await waitFor("the panel", async () => (await driver.findElements(By.css(".qm-wc-panel"))).length === 1);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "wordcount.png"));
} finally {
  for (const app of running) await app.quit();
}
