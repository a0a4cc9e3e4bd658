// The Location Engine as the docs show it: the list of the two-board coast
// project with the Harbour's filter set, then the Harbour open on its photo,
// notes, scenes and profile entries.
import { launchForPictures, saveScreenshot, hideCaret } from "../lib/shots.mjs";
import { harbourProject } from "../lib/harbourProject.mjs";
import { png } from "../lib/pictures.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

// A quay at dusk: sky over water over the stones.
const quay = png(
  (x, y) => (y < 40 ? [70 + y, 90 + y, 150 + y] : y < 75 ? [30, 70 + (x % 9), 110] : [110 - (y - 75), 100 - (y - 75), 90]),
  160,
  100,
);
const entry = (id, field, text, sceneRefs = []) => ({
  id,
  field,
  text,
  sceneRefs,
  sceneRefStacks: sceneRefs.map(() => null),
  sceneRefUids: sceneRefs.map(() => null),
  sceneRefBoardIds: sceneRefs.map(() => null),
});

const project = harbourProject();
project.extraLocations = ["Lowtown, Fish Market", "Lowtown, Rope Walk", "Chapel Rock"];
project.locationProfiles = {
  Harbour: {
    notes: "",
    photo: `data:image/png;base64,${quay.toString("base64")}`,
    entries: [
      entry("1730538000000-a", "purpose", "Where the town meets whoever the sea brings in", [0]),
      entry("1730538000000-b", "rules", "No lamps on the quay after dark: the wreckers' old rule"),
      entry("1730538000000-c", "atmosphere", "Tar, wet rope and gulls arguing over the nets"),
      entry("1730538000000-d", "outsiders", "The customs men, who never learned the tides"),
    ],
  },
};
project.planners[0].stickyNotes = [
  {
    id: "pn-1730538000000-h1",
    text: "The harbour should feel smaller every time Nell comes back to it.",
    color: "#fde68a",
    category: null,
    chars: [],
    locations: ["Harbour"],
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

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Coast.qlmr", 3);
  await hideCaret(driver);
  // Taller than the other pictures, so the place's entries show under its photo and scenes.
  await driver.manage().window().setRect({ width: 1500, height: 1180 });
  await driver.executeScript(`document.querySelector('[data-panel-button="locations"]').click()`);
  await waitFor("the list", () => driver.executeScript(`return document.querySelectorAll(".qm-le-row").length > 0`));
  // The list with the Harbour's filter box set: the board shows only its scenes.
  await driver.executeScript(
    `[...document.querySelectorAll(".qm-le-row")].find((r) => r.textContent.startsWith("Harbour"))?.querySelector(".qm-le-filterbox").click()`,
  );
  await waitFor("the board filtered", () => driver.executeScript(`return document.querySelectorAll(".qm-lane .qm-card").length === 2`));
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "location-engine-list.png"));
  await driver.executeScript(`document.querySelector(".qm-le-list .qm-le-link").click()`);

  await waitFor("Harbour", () =>
    driver.executeScript(
      `const b = [...document.querySelectorAll(".qm-le-rowbody")].find((e) => e.querySelector(".qm-le-rowname")?.textContent === "Harbour"); b?.click(); return b !== undefined;`,
    ),
  );
  await waitFor("its entries", () => driver.executeScript(`return document.querySelectorAll(".qm-le-entry").length === 4`));
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "location-engine.png"));
} finally {
  for (const app of running) await app.quit();
}
