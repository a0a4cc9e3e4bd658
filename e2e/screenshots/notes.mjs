// The Notes panel as the docs show it: a book with notes, a task and a stem,
// some tagged and pinned to cards; then one note open with its details.
import { By } from "selenium-webdriver";
import { setLook } from "../lib/library.mjs";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const ID = "5c8e3a12-4d6f-4b7a-9c0d-e1f2a3b4c5d6";
const at = (minutes) => Date.UTC(2024, 4, 1, 9, minutes);

const notes = [
  {
    id: "pn-1714554000000-a001",
    text: "The harbour master knew about the night boat all along.",
    createdAt: at(1),
    category: "central",
    chars: ["Tomas"],
    slotIndex: 1,
  },
  {
    id: "pn-1714554000000-a002",
    text: "Mara never says her brother's name aloud until the last chapter.",
    createdAt: at(2),
    category: "character",
    chars: ["Mara"],
    important: true,
  },
  {
    id: "pn-1714554000000-a003",
    text: "Salt, rope, tar: the smells of the quay should come back when she returns.",
    createdAt: at(3),
    category: "theme",
    locations: ["Old harbour wall"],
  },
  {
    id: "pn-1714554000000-a004",
    text: "How long does a schooner take from Westport to the islands?",
    createdAt: at(4),
    action: "research",
    slotIndex: 2,
  },
  {
    id: "pn-1714554000000-a005",
    text: "The sea keeps what it is given.",
    createdAt: at(5),
    stem: "line",
    plannerIds: null,
    stemColor: "fill:#f4f0e4",
    stemFont: "typewriter",
  },
  {
    id: "pn-1714554000000-a006",
    text: "“You counted them twice,” he said.",
    createdAt: at(6),
    stem: "dialogue",
    plannerIds: null,
    stemColor: "fill:#dbeafe",
    stemFont: "courier",
    bloom: true,
  },
].map((n) => ({ color: "yellow", chars: [], boardId: n.slotIndex === undefined ? null : ID, plannerIds: [ID], ...n }));

const project = {
  version: 2,
  containerId: "6d9f4b23-5e7a-4c8b-8d1e-f2a3b4c5d6e7",
  planners: [
    {
      id: ID,
      name: "The Salt House",
      slotIds: [-1, -1, -1, null],
      slotUids: [`${ID}-c0`, `${ID}-c1`, `${ID}-c2`, null],
      titles: ["Harbour at dawn", "The ledger", "Crossing", null],
      notes: [null, null, null, null],
      sceneChars: [["Mara"], ["Tomas"], ["Mara", "Tomas"], null],
      chapterTitles: ["Arrivals", null, null, null],
      stickyNotes: notes,
    },
  ],
  activeId: ID,
  savedBy: "1.11.7",
};

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Salt House.qlmr", 3);
  await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-view-notes"))`);
  await waitFor("the Notes panel", async () => (await driver.findElements(By.css(".qm-notes-tile"))).length >= 3);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "notes.png"));
  await setLook(driver, true);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "notes-dark.png"));
  await setLook(driver, false);
  await pageAtRest(driver);
  await driver.executeScript(`[...document.querySelectorAll(".qm-notes-tab")].find((t) => t.textContent.startsWith("Stems"))?.click()`);
  await waitFor("the stems", async () => (await driver.findElements(By.css(".qm-notes-tile"))).length === 2);
  await driver.executeScript(`document.querySelector(".qm-notes-filters .qm-stylepicker-swatch")?.click()`);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "notes-stems.png"));
  await driver.executeScript(`[...document.querySelectorAll(".qm-notes-tab")].find((t) => t.textContent.startsWith("Notes"))?.click()`);
  await waitFor("the notes", async () => (await driver.findElements(By.css(".qm-notes-tile"))).length >= 3);
  await driver.executeScript(`document.querySelector(".qm-notes-tile-body")?.click()`);
  await waitFor("the editor", async () => (await driver.findElements(By.css(".qm-notes-editor"))).length === 1);
  await driver.findElement(By.css(".qm-notes-editor .qm-notes-link")).click();
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "notes-editor.png"));
} finally {
  for (const app of running) await app.quit();
}
