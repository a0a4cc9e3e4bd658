// Story objects as the docs show them: the lighthouse story with a key, a
// letter, a lantern and a ledger tagged on its scenes; the Object Engine on
// the key, then the Objects window's Library, Matrix, Heatmap, Timeframes,
// Load, Custody and Checks.
import { launchForPictures, saveScreenshot, hideCaret } from "../lib/shots.mjs";
import { castProject, CAST_BOARD_ID } from "../lib/castProject.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const uid = (i) => `${CAST_BOARD_ID}-c${i}`;
const step = (event, holder = null, note = "", color = null) => ({ note, color, event, holder });
const object = (id, name, kind, tier, more) => ({
  id,
  name,
  aka: [],
  kind,
  roles: [],
  tier,
  photo: null,
  refPhotos: [],
  description: "",
  details: {},
  facts: [],
  history: [],
  cardUids: [],
  steps: {},
  plantIds: [],
  createdAt: Date.UTC(2026, 10, 2),
  ...more,
});

const project = castProject();
project.objects = [
  object("obj-mh1k2-key01", "The brass key", "key", "key", {
    aka: ["lamp-room key"],
    roles: ["Clue", "Heirloom"],
    description: "A heavy brass key on a loop of tarred cord, worn smooth where the keepers' thumbs have held it.",
    details: { opens: "The lamp-room door", copies: "One, since the fire", knownBy: "Ada and Bram" },
    facts: [
      { id: "fct00001", category: "markings", text: "Stamped with the lighthouse board's anchor", date: null, cardUids: [] },
      { id: "fct00002", category: "ownership", text: "Passed from keeper to keeper, never to family", date: null, cardUids: [] },
    ],
    history: [{ id: "his00001", category: "origin", text: "Cut when the tower was built in 1871", date: "1871-05-01", cardUids: [] }],
    cardUids: [uid(0), uid(2), uid(3), uid(5), uid(7)],
    steps: {
      [uid(0)]: step("carried", "Ada", "On her belt as the lamp fails"),
      [uid(2)]: step("given", "Bram", "She hands it over to check the ledger"),
      [uid(3)]: step("lost", null, "Left on the inn's table", "#dc2626"),
      [uid(5)]: step("used", "Bram"),
      [uid(7)]: step("recovered", "Ada", "", "#22c55e"),
    },
  }),
  object("obj-mh1k2-let02", "Sealed letter", "document", "key", {
    roles: ["MacGuffin"],
    description: "Cream paper, a red wax seal pressed with a ring nobody on the island owns.",
    details: { author: "Unknown", copy: "Original" },
    cardUids: [uid(1), uid(6)],
    steps: { [uid(1)]: step("found", "Dov"), [uid(6)]: step("carried", "Cora") },
  }),
  object("obj-mh1k2-lan03", "Storm lantern", "device", "supporting", {
    description: "A hurricane lamp with a cracked chimney.",
    cardUids: [uid(4), uid(5)],
    steps: { [uid(4)]: step("carried", "Jory") },
  }),
  object("obj-mh1k2-led04", "Keeper's ledger", "document", "background", { cardUids: [uid(2)] }),
];

project.planners[0].stickyNotes = [
  {
    id: "pn-1730538000000-k1",
    text: "Who else knew where the key was kept? Decide before the inquiry.",
    color: "#fde68a",
    category: null,
    chars: null,
    locations: null,
    arcs: ["ob:obj-mh1k2-key01"],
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
      `const b = [...document.querySelectorAll(arguments[0])].find((e) => e.textContent.trim() === arguments[1]); b?.click(); return b !== undefined;`,
      selector,
      text,
    ),
  );

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Lighthouse Year.qlmr", 8);
  await hideCaret(driver);
  // The toolbar takes the tool in once the window has its picture size.
  await waitFor("the Objects tool", () =>
    driver.executeScript(`const b = document.querySelector('[data-panel-button="objects"]'); b?.click(); return b !== null`),
  );
  await click(driver, ".qm-objects-list-name", "The brass key");
  await waitFor("the key's details", () => driver.executeScript(`return document.querySelector(".qm-objects-details") !== null`));
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "object-engine.png"));

  await click(driver, ".qm-objects-head button", "All objects");
  for (const [tab, file] of [
    ["Library", "objects-library.png"],
    ["Matrix", "objects-matrix.png"],
    ["Heatmap", "objects-heatmap.png"],
    ["Timeframes", "objects-timeframes.png"],
    ["Load", "objects-load.png"],
    ["Custody", "objects-custody.png"],
    ["Checks", "objects-checks.png"],
  ]) {
    await click(driver, ".qm-objects-window-tabs button", tab);
    await pageAtRest(driver);
    console.log(await saveScreenshot(driver, file));
  }
} finally {
  for (const app of running) await app.quit();
}
