// Probe as the docs show it: a project of two books, "harbour" typed, scenes
// from both boards with their tags and snippets, and a character's entries.
import { By } from "selenium-webdriver";
import { mainWindow, pressKeys, typeText } from "../lib/keys.mjs";
import { setLook } from "../lib/library.mjs";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const ONE = "7b3f0e2a-3c4d-4e5f-8a9b-0c1d2e3f4a81";
const TWO = "7b3f0e2a-3c4d-4e5f-8a9b-0c1d2e3f4a82";

function board(id, name, cards) {
  const at = (key) => cards.map((c) => c[key] ?? null);
  return {
    id,
    name,
    slotIds: cards.map(() => -1),
    slotUids: cards.map((_, i) => `${id}-c${i}`),
    titles: at("title"),
    notes: at("note"),
    beatDescs: at("beat"),
    sceneChars: at("chars"),
    slotLocations: at("place"),
    chapterTitles: cards.map((_, i) => (i === 0 ? "Arrivals" : i === 3 ? "The Long Winter" : null)),
  };
}

const project = {
  version: 2,
  containerId: "1d2e9b1a-6c1b-4d57-9a43-1f3f5d0c2a91",
  planners: [
    board(ONE, "The Salt House", [
      { title: "Harbour at dawn", note: "<p>Mara counts the boats that came back and the ones that did not.</p>", chars: ["Mara"] },
      { title: "The ledger", note: "<p>Tomas finds the debts his father kept from the harbour master.</p>", chars: ["Tomas"] },
      { title: "Supper", beat: "They eat in silence; nobody mentions the schooner.", chars: ["Mara", "Tomas"] },
      { title: "First frost", place: "Old harbour wall, Westport", chars: ["Ines"] },
      { title: "Letters", note: "<p>A letter arrives, water-stained, with a harbour stamp from the south.</p>", chars: ["Mara"] },
    ]),
    board(TWO, "The Far Shore", [
      { title: "Landfall", note: "<p>The crew sees a harbour light where no harbour should be.</p>", chars: ["Tomas"] },
      { title: "The keeper", chars: ["Ines"] },
    ]),
  ],
  activeId: ONE,
  charProfiles: { Mara: [{ id: "m1", type: "want", text: "To keep the harbour house open through one more winter." }] },
  charFacts: { Tomas: [{ id: "f1", text: "Apprenticed to the harbour master at twelve." }] },
  charBackstory: {},
  savedBy: "1.11.7",
};

const running = [];
try {
  const { driver, dirs } = await launchForPictures(running, project, "The Salt House.qlmr", 5);
  await pageAtRest(driver);
  const wid = (await mainWindow(dirs)).id;
  await pressKeys(wid, "ctrl+k");
  await waitFor("Probe", async () => (await driver.findElements(By.css(".qm-probe-field"))).length === 1);
  await waitFor("the field's focus", () => driver.executeScript(`return document.activeElement?.classList.contains("qm-probe-field")`));
  typeText(wid, "harbour");
  await waitFor("the results", async () => (await driver.findElements(By.css(".qm-probe-row"))).length >= 7);
  await pressKeys(wid, "Down");
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "probe.png"));
  await setLook(driver, true);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "probe-dark.png"));
  await setLook(driver, false);
} finally {
  for (const app of running) await app.quit();
}
