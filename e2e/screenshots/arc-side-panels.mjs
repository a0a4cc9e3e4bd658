// The arc side panels as the docs show them: a book of six scenes in three
// chapters with questions, plants and knowledge on them; Story Questions with
// one question open on its story path, Plants & Payoffs with a plant in edit
// mode, Story Knowledge with a hidden truth open on its details, and the path
// view of the central question.
import { By } from "selenium-webdriver";
import { launchForPictures, saveScreenshot, hideCaret } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const ID = "2e5b8c14-7a3d-4f69-b0c2-d4e6f8a1b3c5";
const uid = (i) => `${ID}-c${i}`;
const made = Date.UTC(2024, 4, 1, 9, 0);

const question = (over) => ({ type: "central", status: "open", notes: "", stages: [], boardId: ID, createdAt: made, ...over });
const storyQuestions = [
  question({
    id: "sq-1714554000000-q1",
    text: "Who sank the night boat?",
    charNames: ["Mara", "Tomas"],
    raisedAt: 0,
    cardUid: uid(0),
    stages: [2, 3],
    stageCardUids: [uid(2), uid(3)],
    stageBoardIds: [ID, ID],
    answeredAt: 5,
    endCardUid: uid(5),
    endBoardId: ID,
    status: "answered",
    notes: "The reader should suspect the harbour master until the ledger turns up.",
    arcNotes: {
      [uid(0)]: { note: "The wreck washes in with the tide.", color: "#f59e0b" },
      [uid(3)]: { note: "Tomas lies about the lantern.", color: null, word: "betrayal" },
      [uid(5)]: { note: "The cut ropes settle it.", color: null, word: "exposure" },
    },
  }),
  question({
    id: "sq-1714554000000-q2",
    text: "Will Mara forgive her brother?",
    type: "character",
    charNames: ["Mara"],
    raisedAt: 1,
    cardUid: uid(1),
  }),
  question({
    id: "sq-1714554000000-q3",
    text: "What does the ledger hide?",
    type: "subplot",
    raisedAt: 1,
    cardUid: uid(1),
    stages: [4],
    stageCardUids: [uid(4)],
  }),
  question({ id: "sq-1714554000000-q4", text: "Is the lighthouse keeper alive?", type: "theme", status: "dropped" }),
];
const plantPayoffs = [
  {
    id: "6a1c9e2f-3b4d-4e5f-8a7b-9c0d1e2f3a4b",
    name: "The brass key",
    type: "object",
    status: "open",
    notes: "Mara pockets it without a word.",
    charNames: ["Mara"],
    plantedAt: 0,
    cardUid: uid(0),
    appearances: [3],
    stageCardUids: [uid(3)],
    stageBoardIds: [ID],
    payoffAt: null,
    boardId: ID,
    createdAt: made,
  },
  {
    id: "7b2d0f3a-4c5e-4f60-9b8c-0d1e2f3a4b5c",
    name: "“Count them twice”",
    type: "phrase",
    status: "paid-off",
    plantedAt: 1,
    cardUid: uid(1),
    appearances: [],
    payoffAt: 4,
    endCardUid: uid(4),
    boardId: ID,
    createdAt: made,
  },
];
const knowledgeItems = [
  {
    id: "8c3e1a4b-5d6f-4a71-8c9d-1e2f3a4b5c6d",
    name: "The harbour master owns the boat",
    type: "hidden-context",
    status: "open",
    truth: "He sank it for the insurance and paid Tomas to keep the lantern dark.",
    knownBy: ["Tomas"],
    inTheDark: ["Mara"],
    charNames: ["Tomas", "Mara"],
    raisedAt: 2,
    cardUid: uid(2),
    stages: [4],
    stageCardUids: [uid(4)],
    resolvedAt: null,
    notes: "",
    boardId: ID,
    createdAt: made,
  },
  {
    id: "9d4f2b5c-6e70-4b82-9d0e-2f3a4b5c6d7e",
    name: "The storm was forecast",
    type: "misdirection",
    status: "open",
    raisedAt: 1,
    cardUid: uid(1),
    stages: [],
    notes: "",
    boardId: ID,
    createdAt: made,
  },
  {
    id: "0e5a3c6d-7f81-4c93-8e1f-3a4b5c6d7e8f",
    name: "The ledger is forged",
    type: "reveal",
    status: "resolved",
    raisedAt: 3,
    cardUid: uid(3),
    stages: [],
    resolvedAt: 4,
    endCardUid: uid(4),
    notes: "",
    boardId: ID,
    createdAt: made,
  },
];

const project = {
  version: 2,
  containerId: "3f6c9d25-8b4e-4a7a-81d3-e5f7a9b2c4d6",
  planners: [
    {
      id: ID,
      name: "The Night Boat",
      slotIds: [-1, -1, -1, -1, -1, -1],
      slotUids: [0, 1, 2, 3, 4, 5].map(uid),
      titles: ["Harbour at dawn", "The ledger", "Crossing", "The lantern", "Forged pages", "Low tide"],
      beatDescs: [
        "A hull rolls in on the morning tide and Mara knows its name before she reads it.",
        "Tomas counts the cargo twice and still comes up short.",
        "The ferry crosses in fog; someone has put out the harbour light.",
        "Tomas swears the lantern was lit all night.",
        "The ledger's last pages are in a newer ink.",
        "At low tide the wreck shows its cut ropes.",
      ],
      sceneChars: [["Mara"], ["Tomas"], ["Mara", "Tomas"], ["Tomas"], ["Mara"], ["Mara", "Tomas"]],
      slotChapterTags: ["Arrivals", "Arrivals", "The Crossing", "The Crossing", "Low Water", "Low Water"],
      chapterOrder: ["Arrivals", "The Crossing", "Low Water"],
      chapterTitles: ["Part One", null, null, null, null, null],
      guideCurve: [0.2, 0.35, 0.55, 0.7, 0.6, 0.95],
    },
  ],
  activeId: ID,
  storyQuestions,
  plantPayoffs,
  knowledgeItems,
  savedBy: "1.11.7",
};

const clickText = (driver, selector, text) =>
  driver.executeScript(
    `const el = [...document.querySelectorAll(arguments[0])].find((e) => e.textContent.trim() === arguments[1]); el?.click(); return el !== undefined;`,
    selector,
    text,
  );
const openTool = async (driver, kind) => {
  await driver.findElement(By.css(`[data-panel-button="${kind}"]`)).click();
  await waitFor(`the ${kind} panel`, async () => (await driver.findElements(By.css(`.qm-arcside[data-kind="${kind}"]`))).length === 1);
};

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Night Boat.qlmr", 6);
  await hideCaret(driver);

  await openTool(driver, "sq");
  await clickText(driver, ".qm-arcside-bar-title", "Who sank the night boat?");
  await waitFor("the question's story path", async () => (await driver.findElements(By.css(".qm-arcside-path"))).length === 1);
  await driver.executeScript(`document.querySelector(".qm-side-panel").scrollTop = 0`);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "arc-questions.png"));

  await clickText(driver, ".qm-arcside-viewpath", "View path ↗");
  await waitFor("the path view", async () => (await driver.findElements(By.css(".qm-arcpath-card"))).length === 4);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "arc-path.png"));
  await driver.findElement(By.css(".qm-modal-close")).click();
  await waitFor("the path view closed", async () => (await driver.findElements(By.css(".qm-arcpath"))).length === 0);

  await openTool(driver, "pp");
  await clickText(driver, ".qm-arcside-bar-title", "The brass key");
  await clickText(driver, ".qm-arcside-read .qm-button", "Edit Arc");
  await waitFor("the plant in edit mode", async () => (await driver.findElements(By.css(".qm-arcside-edit"))).length === 1);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "arc-plants.png"));

  await openTool(driver, "kn");
  await clickText(driver, ".qm-arcside-bar-title", "The harbour master owns the boat");
  await clickText(driver, ".qm-arcside-tab", "Details");
  await waitFor("its details", async () => (await driver.findElements(By.css(".qm-arcside-details"))).length === 1);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "arc-knowledge.png"));
} finally {
  for (const app of running) await app.quit();
}
