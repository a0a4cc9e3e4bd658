// Arcs on the scene cards as the docs show them: cards carrying questions,
// plants and knowledge in their rows and footer counts, and the Questions
// chooser open on one of them with its linked, suggested and other questions.
import { By } from "selenium-webdriver";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, scrollIntoView, waitFor } from "../lib/wait.mjs";

const ID = "8a3c5e71-2f4b-4d9a-b6e0-1c7d9f2a4b58";
const UID = (i) => `${ID}-c${i}`;
const at = (slot, more = {}) => ({ stackIdx: null, cardUid: UID(slot), boardId: ID, notes: "", plannerIds: [ID], ...more });

const question = (id, text, type, slot, more = {}) => ({
  id,
  text,
  type,
  status: "open",
  raisedAt: slot,
  stages: [],
  stageCardUids: null,
  answeredAt: null,
  endCardUid: null,
  ...at(slot, more),
});
const plant = (id, name, type, slot, more = {}) => ({
  id,
  name,
  type,
  status: "open",
  plantedAt: slot,
  appearances: [],
  stageCardUids: null,
  payoffAt: null,
  endCardUid: null,
  ...at(slot, more),
});

const project = {
  version: 2,
  containerId: "9b4d6f82-3a5c-4e0b-a7f1-2d8e0a3b5c69",
  planners: [
    {
      id: ID,
      name: "The Ferry",
      slotIds: [-1, -1, -1, -1, null],
      slotUids: [UID(0), UID(1), UID(2), UID(3), null],
      titles: ["The harbour at dawn", "The last crossing", "The harbour office", "Landfall", null],
      slotSynopses: [
        "Mara readies the ferry while the town sleeps.",
        "Tomas comes aboard with a compass that is not his.",
        "A letter waits on the harbour master's desk.",
        "They reach the far shore and the bell stops.",
        null,
      ],
      statuses: ["done", "draft2", "draft1", null, null],
      sceneChars: [["Mara"], ["Mara", "Tomas"], ["Ilse", "Mara"], ["Tomas"], null],
      slotPovChars: [null, "Mara", null, null, null],
      slotLocations: ["Harbour", "The ferry", "Harbour office", null, null],
      slotChapterTags: ["Crossing", "Crossing", "Ashore", "Ashore", null],
      chapterTitles: ["Part One", null, null, null, null],
    },
  ],
  activeId: ID,
  storyQuestions: [
    question("sq-1700000000000-a1", "Who sank the first ferry?", "central", 0, { stages: [1], stageCardUids: [UID(1)] }),
    question("sq-1700000000001-a2", "Why does Tomas need to leave tonight?", "character", 1, {
      answeredAt: 3,
      endCardUid: UID(3),
      status: "answered",
    }),
    question("sq-1700000000002-a3", "What does Ilse know about the letter?", "subplot", 3),
    question("sq-1700000000003-a4", "Is the harbour office watching Mara?", "theme", 3),
    question("sq-1700000000004-a5", "Will the bell ring again?", "theme", 3),
  ],
  plantPayoffs: [
    plant("pp-1700000000000-b1", "The brass compass", "object", 1, { payoffAt: 3, endCardUid: UID(3) }),
    plant("pp-1700000000001-b2", "“Twice, then the wind”", "phrase", 0, { appearances: [1], stageCardUids: [UID(1)] }),
  ],
  knowledgeItems: [
    {
      id: "kn-1700000000000-c1",
      name: "Tomas is the captain's son",
      type: "reveal",
      status: "open",
      raisedAt: 1,
      stages: [1],
      stageCardUids: [UID(1)],
      resolvedAt: null,
      endCardUid: null,
      stackIdx: null,
      cardUid: UID(1),
      boardId: ID,
      stageBoardIds: [ID],
      notes: "",
    },
  ],
  savedBy: "1.11.7",
};

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Ferry.qlmr", 4);
  await waitFor("the arc rows", async () => (await driver.findElements(By.css("[data-arc-rows]"))).length >= 4);
  const button = await scrollIntoView(driver, async () => {
    for (const b of await driver.findElements(By.css('.qm-lane [data-slot="2"] .qm-arc-button')))
      if ((await b.getText()).includes("Question")) return b;
    return null;
  });
  await button.click();
  await waitFor("the Questions chooser", async () => (await driver.findElements(By.css(".qm-arcchooser"))).length === 1);
  await hideCaret(driver);
  await pageAtRest(driver);
  await waitFor("the chooser still open", async () => (await driver.findElements(By.css(".qm-arcchooser"))).length === 1);
  console.log(await saveScreenshot(driver, "arc-scene-card.png"));
} finally {
  for (const app of running) await app.quit();
}
