// The Arcs panel as the docs show it: a mystery in three chapters with two
// story questions, a plant, a piece of knowledge and a group, the Matrix
// over the board; then New arc open on a plant.
import { By, Key } from "selenium-webdriver";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const ID = "8e4f5061-7283-4d94-a0b5-1f2a3b4c5d6e";
const uid = (i) => `${ID}-c${i}`;
const scenes = [
  ["The late train", "Arrival"],
  ["A room above the station", "Arrival"],
  ["The stationmaster lies", "Arrival"],
  ["Letters in the grate", "The Inquiry"],
  ["Market day", "The Inquiry"],
  ["The locked signal box", "The Inquiry"],
  ["Night on the line", "The Reckoning"],
  ["What the ledger says", "The Reckoning"],
  ["The last train out", "The Reckoning"],
];

const COLOURS = { red: "#dc2626", orange: "#f97316", yellow: "#eab308", green: "#22c55e" };
const notes = (pairs) => Object.fromEntries(pairs.map(([i, note, word, colour]) => [uid(i), { note, color: COLOURS[colour] ?? null, word }]));

const project = {
  version: 2,
  containerId: "9f506172-8394-4ea5-b1c6-2a3b4c5d6e7f",
  planners: [
    {
      id: ID,
      name: "The Signal Box",
      slotIds: [...scenes.map(() => -1), null],
      slotUids: [...scenes.map((_, i) => uid(i)), null],
      titles: [...scenes.map((s) => s[0]), null],
      slotChapterTags: [...scenes.map((s) => s[1]), null],
      chapterOrder: ["Arrival", "The Inquiry", "The Reckoning"],
      chapterTitles: ["Main Track", ...scenes.slice(1).map(() => null), null],
      sceneChars: [["Nell"], ["Nell", "Amos"], ["Amos"], ["Nell"], ["Nell", "Ruth"], ["Amos"], ["Nell", "Amos"], ["Ruth"], ["Nell"], null],
    },
  ],
  activeId: ID,
  storyQuestions: [
    {
      id: "sq-1700000000001-a1b2c3",
      text: "Who signalled the train to stop?",
      type: "central",
      status: "answered",
      raisedAt: 0,
      cardUid: uid(0),
      stages: [2, 5],
      stageCardUids: [uid(2), uid(5)],
      answeredAt: 7,
      endCardUid: uid(7),
      charNames: ["Nell", "Amos"],
      arcNotes: notes([
        [0, "The train halts in open country. No one admits to it.", "anticipation", "orange"],
        [2, "Amos says the lamp was never lit.", "lie", "yellow"],
        [5, "Fresh oil on the lever.", "suspicion", "yellow"],
        [7, "The ledger names the night porter.", "exposure", "red"],
      ]),
      plannerIds: [ID],
    },
    {
      id: "sq-1700000000002-d4e5f6",
      text: "Will Nell leave the town?",
      type: "character",
      status: "open",
      raisedAt: 1,
      cardUid: uid(1),
      stages: [4],
      stageCardUids: [uid(4)],
      charNames: ["Nell"],
      arcNotes: notes([
        [1, "She keeps her case packed by the door.", "restlessness", "orange"],
        [4, "Ruth offers her a room for the winter.", "dormant", "orange"],
      ]),
      plannerIds: [ID],
    },
  ],
  plantPayoffs: [
    {
      id: "pp-1700000000003-g7h8i9",
      name: "The brass key",
      type: "object",
      status: "open",
      plantedAt: 3,
      cardUid: uid(3),
      appearances: [6],
      stageCardUids: [uid(6)],
      charNames: ["Nell"],
      arcNotes: notes([
        [3, "Half burnt, among the letters.", "warning", "yellow"],
        [6, "It fits the signal box.", "betrayal", "red"],
      ]),
      plannerIds: [ID],
    },
  ],
  knowledgeItems: [
    {
      id: "kn-1700000000004-j1k2l3",
      name: "Ruth knows the timetable was changed",
      type: "reveal",
      status: "open",
      raisedAt: 4,
      cardUid: uid(4),
      stages: [7],
      stageCardUids: [uid(7)],
      charNames: ["Ruth"],
      plannerIds: [ID],
    },
  ],
  arcGroups: [
    { id: "ag-1700000000005-m4n5o6", name: "The night of the stop", arcIds: ["sq-1700000000001-a1b2c3", "pp-1700000000003-g7h8i9"] },
  ],
  savedBy: "1.11.7",
};

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Signal Box.qlmr", 9);
  await hideCaret(driver);
  await driver.findElement(By.css('[data-panel-button="arcs"]')).click();
  await waitFor("the Matrix rows", async () => (await driver.findElements(By.css(".qm-arc-row"))).length >= 4);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "arcs-matrix.png"));

  // The Beat Key picker of the brass key's second step, with its suggestions, then searching.
  const cells = await driver.findElements(By.css(".qm-arc-row .qm-arc-cell"));
  await cells[5].findElement(By.css(".qm-arc-note-word, .qm-arc-note-key")).click();
  const search = await waitFor("the Beat Key picker", async () => (await driver.findElements(By.css(".qm-bk-field")))[0]);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "beat-key-picker.png"));
  await search.sendKeys("betray");
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "beat-key-search.png"));
  await search.sendKeys(Key.ESCAPE);
  await search.sendKeys(Key.ESCAPE);
  await waitFor("the picker closes", async () => (await driver.findElements(By.css(".qm-bk-field"))).length === 0);

  await driver.findElement(By.xpath(`//button[normalize-space(.)="New arc"]`)).click();
  const plant = await waitFor(
    "the New arc form",
    async () => (await driver.findElements(By.xpath(`//form//button[normalize-space(.)="Plant & Payoff"]`)))[0],
  );
  await plant.click();
  await driver.findElement(By.css(".qm-arc-new input")).sendKeys("The stationmaster's watch");
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "arcs-new-arc.png"));
} finally {
  for (const app of running) await app.quit();
}
