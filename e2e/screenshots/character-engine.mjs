// The Character Engine as the docs show it: the lighthouse cast with Ada
// open on her motivations, and the wide view of her whole profile in columns
// with one motivation open on its linked scenes.
import { launchForPictures, saveScreenshot, hideCaret } from "../lib/shots.mjs";
import { castProject } from "../lib/castProject.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const project = castProject();
project.charFacts.Ada.push(
  { id: "f-ada-2", category: "skills", text: "Can read a storm a day before it comes", sceneRefs: [4] },
  { id: "f-ada-3", category: "secrets", text: "Kept the keeper's last letter and never opened it", date: "2019-11-02" },
);
project.charBackstory = {
  Ada: [
    { id: "b-ada-1", category: "childhood", text: "Grew up on the rock with her father and Bram", ageAtEvent: 9, date: "2001-06-01" },
    { id: "b-ada-2", category: "turning-point", text: "Took over the light the winter her father drowned", date: "2015-01-12" },
  ],
};
project.charBios.Ada = {
  ...project.charBios.Ada,
  pronouns: "she/her",
  "also-called": "the keeper",
  nationality: "Island-born",
  "hair-colour": "Salt grey",
};
project.planners[0].stickyNotes = [
  {
    id: "pn-1730538000000-a1",
    text: "Ada should doubt the inquiry before the reader does.",
    color: "#fde68a",
    category: null,
    chars: ["Ada"],
    locations: null,
    arcs: null,
    done: false,
    createdAt: Date.UTC(2026, 10, 2),
    slotIndex: null,
    stackPos: null,
    cardUid: null,
    boardId: null,
    plannerIds: null,
    action: null,
    stem: null,
  },
];

const click = (driver, selector, text) =>
  waitFor(`"${text}"`, () =>
    driver.executeScript(
      `const b = [...document.querySelectorAll(arguments[0])].find((e) => e.textContent.trim() === arguments[1] || e.getAttribute("data-character") === arguments[1]); b?.click(); return b !== undefined;`,
      selector,
      text,
    ),
  );

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Lighthouse Year.qlmr", 8);
  await hideCaret(driver);
  await driver.executeScript(`document.querySelector('[data-panel-button="characters"]').click()`);
  await click(driver, ".qm-engine-row", "Ada");
  await waitFor("her motivations", async () => driver.executeScript(`return document.querySelectorAll(".qm-engine-entry").length === 3`));
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "character-engine.png"));

  await driver.executeScript(`document.querySelector('.qm-engine-tool[title="Expand character view"]').click()`);
  await waitFor("the wide view", async () => driver.executeScript(`return document.querySelector(".qm-engine-widecols") !== null`));
  await click(driver, ".qm-engine-wide .qm-engine-entrybody", "WantsTo keep the light burning through the winter2");
  await waitFor("the open entry", async () => driver.executeScript(`return document.querySelector(".qm-engine-entry.is-open") !== null`));
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "character-engine-wide.png"));
} finally {
  for (const app of running) await app.quit();
}
