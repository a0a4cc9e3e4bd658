// Spotlight as a writer meets it in the Beat Writer: Dialogue fades the
// narration, a sense marks its words with the count the menu showed, and a
// padlocked view is still on when the next card opens.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { clickTool } from "../lib/beatTools.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "6a9c3e40-1d5f-4b8a-9c73-4e5f6a7b8c90";

function project() {
  return {
    version: 2,
    containerId: "7b0d4f51-2e6a-4c9b-8d84-5f6a7b8c9da1",
    savedAt: "2024-03-01T09:00:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "The Ferry",
        slotIds: [-1, -1, null],
        slotUids: [`${BOARD_ID}-c0`, `${BOARD_ID}-c1`, null],
        titles: ["The last crossing", "Landfall", null],
        notes: [
          "<p>The engine thudded under her feet. “Listen,” Mara said. “Can you hear the bell?” The wind took the answer.</p>",
          "<p>They smelled the harbour before they saw it. “Home,” said Tomas.</p>",
          null,
        ],
        chapterTitles: ["Part One", null, null],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

/** The text of every range the named highlight paints. */
const painted = (driver, name) =>
  driver.executeScript(
    `const h = CSS.highlights.get(arguments[0]);
     return h ? [...h].map((s) => { const r = document.createRange(); r.setStart(s.startContainer, s.startOffset); r.setEnd(s.endContainer, s.endOffset); return r.toString(); }) : [];`,
    name,
  );

async function menuButton(driver, css, text) {
  return waitFor(`"${text}" in the Spotlight menu`, async () => {
    for (const b of await driver.findElements(By.css(`.bw-spotlight-menu ${css}`)))
      if ((await b.getAttribute("textContent")).includes(text)) return b;
    return null;
  });
}

async function openSpotlight(driver) {
  await clickTool(driver, "Spotlight");
}

describe("Spotlight in the Beat Writer", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("fades narration, marks a sense, and keeps a locked view on for the next card", async () => {
    const { driver } = await launchWithProject(running, project(), "The Ferry.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openBeatWriter(driver, 0);
    await openSpotlight(driver);
    const sound = await menuButton(driver, ".bw-sense", "Sound");
    assert.match(await sound.getAttribute("textContent"), /Sound\s*4/);
    await sound.click();
    await waitFor("the sound words marked", async () => (await painted(driver, "qm-sense-sound")).join(" ") === "thudded Listen hear wind");

    await (await menuButton(driver, ".bw-spotlight-view", "Dialogue")).click();
    await waitFor("the narration faded", async () => (await painted(driver, "qm-dlg-dim-light")).includes("The wind took the answer."));
    await (await menuButton(driver, ".bw-spotlight-lock[title^='Keep Dialogue']", "")).click();
    await pageAtRest(driver);
    await saveScreenshot(driver, "spotlight.png");

    // The next card opens with Dialogue still on, the sense left behind with the card it was chosen on.
    await driver.findElement(By.css(".bw-close")).click();
    await waitFor("the Beat Writer closed", async () => (await driver.findElements(By.css(".bw-editor"))).length === 0);
    await openBeatWriter(driver, 1);
    await waitFor("Dialogue still on", async () =>
      (await painted(driver, "qm-dlg-dim-light")).includes("They smelled the harbour before they saw it."),
    );
    assert.deepEqual(await painted(driver, "qm-sense-sound"), []);
  });
});
