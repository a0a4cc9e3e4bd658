// The Boards popover and Project Info as the docs show them: a series of two
// novels and a screenplay with a backstage board of characters.
import { By } from "selenium-webdriver";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const ids = ["3c9a1e20-1b2c-4d3e-8f40-5a6b7c8d9e01", "3c9a1e20-1b2c-4d3e-8f40-5a6b7c8d9e02", "3c9a1e20-1b2c-4d3e-8f40-5a6b7c8d9e03"];
const CAST = "3c9a1e20-1b2c-4d3e-8f40-5a6b7c8d9e04";

function board(id, name, cards, extra = {}) {
  return {
    id,
    name,
    slotIds: cards.map(() => -1),
    slotUids: cards.map((_, i) => `${id}-c${i}`),
    titles: cards.map((c) => c.title),
    notes: cards.map((c) => c.note ?? null),
    statuses: cards.map((c) => c.status ?? null),
    slotChapterTags: cards.map((c) => c.chapter ?? null),
    chapterTitles: cards.map((_, i) => (i === 0 ? "Part One" : null)),
    ...extra,
  };
}

const project = {
  version: 2,
  containerId: "4dab2f31-2c3d-4e4f-9051-6b7c8d9e0f12",
  planners: [
    board(
      ids[0],
      "The Salt House",
      [
        {
          title: "Harbour at dawn",
          note: "<p>Mara counts the boats that came back and the ones that did not.</p>",
          status: "done",
          chapter: "Chapter 1",
        },
        { title: "The ledger", note: "<p>Tomas finds the debts his father kept.</p>", status: "draft2", chapter: "Chapter 1" },
        { title: "First frost", status: "wip", chapter: "Chapter 2" },
      ],
      { targetWordCount: 90000, wordHistory: { "2026-11-02": 420 } },
    ),
    board(ids[1], "The Far Shore", [{ title: "Landfall", note: "<p>A harbour light where no harbour should be.</p>" }]),
    board(ids[2], "Westport, the film", [{ title: "EXT. HARBOUR – NIGHT" }], { writingStyle: "script" }),
    board(CAST, "Characters", [{ title: "Mara" }, { title: "Tomas" }], { backstage: true }),
  ],
  activeId: ids[0],
  savedBy: "1.11.7",
};

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Salt House.qlmr", 3);
  await driver.findElement(By.css(".qm-tb-board")).click();
  await waitFor("the Boards popover", async () => (await driver.findElements(By.css(".qm-boards-row"))).length === 4);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "boards.png"));
  await driver.findElement(By.css(".qm-tb-board")).click();
  await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-file-info"))`);
  await waitFor("Project Info", async () => (await driver.findElements(By.css(".qm-info-tabs"))).length === 1);
  await driver.findElement(By.xpath(`//div[contains(@class,"qm-info-tabs")]/button[normalize-space(.)="Where it stands"]`)).click();
  await waitFor("the figures", async () => (await driver.findElements(By.css(".qm-info-figures"))).length === 1);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "project-info.png"));
} finally {
  for (const app of running) await app.quit();
}
