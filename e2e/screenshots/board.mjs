// The board and the Beat Writer as the README shows them: a fuller board in
// a 1500 × 940 window, then the Beat Writer of its first card.
import { openBeatWriter } from "../lib/board.mjs";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest } from "../lib/wait.mjs";

const BOARD_ID = "7d4e2c10-0b8a-4f4e-8d53-3c2a9e1f6b70";

/** A fuller board: chapters, colours, characters, statuses, a stack, a research card and prose on the first card. */
function showcaseProject() {
  const scenes = [
    ["The letter", "Mara finds her mother's letter sewn into the lining of the coat.", ["Mara"], "draft2", "fill:#ffe08f", "The Coat"],
    ["Snow on the pass", "The road closes behind them; there is no going back to the valley.", ["Mara", "Tomas"], "wip", null, "The Coat"],
    [
      "The inn at dusk",
      "A fire, a suspicious welcome, and a room that was already made up.",
      ["Tomas", "The innkeeper"],
      null,
      "accent:#1d3866",
      null,
    ],
    [null],
    ["A knock at night", "Someone asks for Mara by her childhood name.", ["Mara"], "draft1", null, "Knock"],
    ["Morning", "", [], null, "accent:#266210", null],
    ["The ledger", "Tomas reads the innkeeper's ledger by candlelight and finds their names.", ["Tomas"], "done", null, "Knock"],
    [null],
    ["What the river kept", "An old drowning, told differently by everyone.", [], null, null, null],
    [null],
  ];
  const board = {
    id: BOARD_ID,
    name: "The Winter Road",
    slotIds: scenes.map((s) => (s[0] === null ? null : -1)),
    slotUids: scenes.map((s, i) => (s[0] === null ? null : `${BOARD_ID}-c${i}`)),
    titles: scenes.map((s) => s[0] ?? null),
    slotSynopses: scenes.map((s) => s[1] || null),
    sceneChars: scenes.map((s) => (s[2] && s[2].length ? s[2] : null)),
    statuses: scenes.map((s) => s[3] ?? null),
    sceneColors: scenes.map((s) => s[4] ?? null),
    slotChapterTags: scenes.map((s) => s[5] ?? null),
    notes: scenes.map((_, i) =>
      i === 0
        ? "<p>The coat was heavier than it should have been. Mara had worn it across two winters without noticing, the way one stops noticing a limp.</p><p>She found the seam with her thumb, a ridge of stitches tighter and newer than the rest, and knew before she cut it that the letter would be in her mother’s hand.</p><p>“You were always going to come back for this,” it began.</p>"
        : null,
    ),
    chapterTitles: ["Part One", null, null, null, "Part Two", null, null, null, "Orphan Scenes", null],
    slotModes: scenes.map((_, i) => (i === 5 ? "research" : "writing")),
    slotStacks: scenes.map((_, i) => (i === 1 ? [-1, -1] : null)),
    stackUids: scenes.map((_, i) => (i === 1 ? [`${BOARD_ID}-s1-0`, `${BOARD_ID}-s1-1`] : null)),
    stackTitles: scenes.map((_, i) => (i === 1 ? ["The border post", "Papers, please"] : null)),
  };
  return { version: 2, containerId: "9a1c2e3f-6c1b-4d57-9a43-1f3f5d0c2a22", planners: [board], activeId: BOARD_ID, savedBy: "1.11.7" };
}

const running = [];
try {
  const { driver } = await launchForPictures(running, showcaseProject(), "The Winter Road.qlmr", 4);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "board.png"));
  await openBeatWriter(driver, 0);
  await hideCaret(driver);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "beat-writer.png"));
} finally {
  for (const app of running) await app.quit();
}
