// The Arcs panel's four reading views as the docs show them: a short novel in
// two parts whose plants, questions and knowledge run across its scenes, one
// beat still waiting in Orphan Scenes, the panel opened from the toolbar and
// each view chosen by its label.
import { By } from "selenium-webdriver";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const ID = "8c2e4a60-1d3f-4b5a-9c7e-0f1a2b3c4d5e";
const uid = (slot) => `${ID}-c${slot}`;

const titles = [
  "The lamp is lit",
  "Fog on the causeway",
  "A boat without lights",
  "The keeper's log",
  "Storm warning",
  "The stranger's coat",
  "What the sea returns",
  "Morning after",
  "The harbour office",
  "A name in the ledger",
  "Second storm",
  "The lamp goes dark",
  "Confession",
  "The last entry",
  // Orphan Scenes: a beat written for an arc and not placed yet.
  "The coat's lining",
];
const STORY = 14;

/** The stored anchors of an arc on this board: start, steps and end by slot. */
function anchors(fields, start, mids, end) {
  const [startField, midField, endField] = fields;
  return {
    [startField]: start,
    cardUid: start === null ? null : uid(start),
    boardId: start === null ? null : ID,
    stackIdx: null,
    [midField]: mids,
    stageCardUids: mids.length > 0 ? mids.map(uid) : null,
    stageBoardIds: mids.length > 0 ? mids.map(() => ID) : null,
    [endField]: end,
    endCardUid: end === null ? null : uid(end),
    endBoardId: end === null ? null : ID,
  };
}
const note = (text, color, word) => (word ? { note: text, color, word } : { note: text, color });
const notes = (byslot) => Object.fromEntries(Object.entries(byslot).map(([slot, n]) => [uid(Number(slot)), n]));

const PLANT = ["plantedAt", "appearances", "payoffAt"];
const QUESTION = ["raisedAt", "stages", "answeredAt"];
const KNOWLEDGE = ["raisedAt", "stages", "resolvedAt"];

const project = {
  version: 2,
  containerId: "9d3f5b71-2e4a-4c6b-8d7f-1a2b3c4d5e6f",
  planners: [
    {
      id: ID,
      name: "The Lighthouse",
      slotIds: titles.map(() => -1),
      slotUids: titles.map((_, i) => uid(i)),
      titles,
      notes: titles.map((t) => `<p>${t}.</p>`),
      chapterTitles: titles.map((_, i) => (i === 0 ? "Part One" : i === 7 ? "Part Two" : i === STORY ? "Orphan Scenes" : null)),
      actMarkers: [5, 10],
    },
  ],
  activeId: ID,
  plantPayoffs: [
    {
      id: "pp-coat",
      name: "The stranger's coat",
      type: "object",
      status: "open",
      ...anchors(PLANT, 5, [8, 14], null),
      arcNotes: notes({
        5: note("Left on the hook, still wet", null),
        8: note("The clerk knows the tailor's mark", "#eab308", "suspicion"),
      }),
    },
    {
      id: "pp-log",
      name: "The keeper's log",
      type: "information",
      status: "paid-off",
      ...anchors(PLANT, 3, [6, 9], 13),
      arcNotes: notes({ 6: note("A page torn out", "#f97316"), 13: note("The missing page, in her hand", "#22c55e") }),
    },
  ],
  storyQuestions: [
    {
      id: "sq-boat",
      text: "Who was on the boat without lights?",
      type: "central",
      status: "answered",
      ...anchors(QUESTION, 2, [4, 10], 12),
      arcNotes: notes({ 10: note("He was at sea that night", "#dc2626", "betrayal"), 12: note("", "#06b6d4") }),
    },
    {
      id: "sq-lamp",
      text: "Will the lamp stay lit?",
      type: "theme",
      status: "dropped",
      ...anchors(QUESTION, 0, [11], null),
    },
  ],
  knowledgeItems: [
    {
      id: "kn-ledger",
      name: "The name in the ledger",
      type: "reveal",
      status: "open",
      ...anchors(KNOWLEDGE, 9, [], null),
    },
  ],
  savedBy: "1.11.7",
};

const VIEWS = [
  ["Timeframes", ".qm-arcr-timeframes", "arcs-timeframes.png"],
  ["Heatmap", ".qm-arcr-heatmap", "arcs-heatmap.png"],
  ["Debt", ".qm-arcr-debt", "arcs-debt.png"],
  ["Load", ".qm-arcr-load", "arcs-load.png"],
];

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Lighthouse.qlmr", STORY);
  await hideCaret(driver);
  await driver.findElement(By.css('button[aria-label="Arcs"]')).click();
  await waitFor("the Arcs panel", async () => (await driver.findElements(By.css(".qm-arcs"))).length === 1);
  for (const [label, drawn, file] of VIEWS) {
    await driver.findElement(By.xpath(`//*[contains(@class,"qm-arcs-seg")]//button[normalize-space()="${label}"]`)).click();
    await waitFor(`the ${label} view`, async () => (await driver.findElements(By.css(drawn))).length === 1);
    if (label === "Timeframes") {
      // The hover card of the question's betrayal, at the top of its curve.
      const [step] = await driver.findElements(By.css('.qm-arcr-row[data-arc="sq-boat"] .qm-arcr-point:nth-of-type(3) circle'));
      if (step) await driver.actions().move({ origin: step }).perform();
    }
    await pageAtRest(driver);
    console.log(await saveScreenshot(driver, file));
  }
} finally {
  for (const app of running) await app.quit();
}
