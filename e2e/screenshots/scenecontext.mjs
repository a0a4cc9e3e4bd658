// Scene Context as the docs show it: the Beat Writer on the middle beat of
// three, with the scene's goals, a motivation and a fact of its characters,
// how they see each other, and the neighbouring beats at the sides.
import { By } from "selenium-webdriver";
import { openBeatWriter } from "../lib/board.mjs";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const ID = "2d6f8a04-5b1c-4e7f-8a30-b4c7d1e6f982";
const UID = (i) => `${ID}-c${i}`;
const FEAR = { id: "1700000000000-mfear1", type: "fear", text: "Being the one who stays behind" };

const project = {
  version: 2,
  containerId: "3e7a9b15-6c2d-4f80-9b41-c5d8e2f7a093",
  planners: [
    {
      id: ID,
      name: "The Ferry",
      slotIds: [-1, -1, -1, null],
      slotUids: [UID(0), UID(1), UID(2), null],
      titles: ["The harbour at dawn", "The last crossing", "Landfall", null],
      statuses: ["done", "draft2", null, null],
      notes: [
        "<p>The gulls were up before anyone.</p>",
        "<p>The engine thudded under her feet. “Listen,” Tomas said. “Can you hear the bell?” She could. It rang twice, then the wind took it.</p><p>She had crossed this water a hundred times and never once looked back at the town.</p>",
        "<p>They smelled the harbour before they saw it.</p>",
        null,
      ],
      sceneChars: [["Mara"], ["Mara", "Tomas"], ["Tomas", "Mara", "Ilse"], null],
      scenePurposes: [
        null,
        {
          goal: "Get Tomas across before the harbour master sees him",
          conflict: "The ferry is late and the crew know his face",
          outcome: "He is across, and she owes the captain",
        },
        null,
        null,
      ],
      slotCharMotivations: [null, { Mara: [FEAR] }, null, null],
      chapterTitles: ["Part One", null, null, null],
    },
  ],
  activeId: ID,
  savedBy: "1.11.7",
  charProfiles: { Mara: [{ ...FEAR, sceneRefs: [1], sceneRefStacks: [null], sceneRefUids: [UID(1)] }] },
  charFacts: { Tomas: [{ id: "1700000000001-ftom01", category: "secrets", text: "Sold the family boat last winter", sceneRefs: [1] }] },
  cmmState: {
    groups: [],
    links: [{ id: "l1", linkType: "clash", name: "The ferry debt", entries: [{ char: "Mara" }, { char: "Tomas" }] }],
    focusItems: [
      {
        id: "p1",
        focalChar: "Mara",
        focalType: "fear",
        focalEntryId: FEAR.id,
        responses: [{ id: "r1", char: "Tomas", text: "Thinks she is afraid of the water, not of staying.", linkType: "trigger" }],
      },
    ],
  },
};

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Ferry.qlmr");
  await openBeatWriter(driver, 1);
  await waitFor("Scene Context open on its own", async () => (await driver.findElements(By.css(".qm-scx"))).length === 1);
  await waitFor("the peeks", async () => (await driver.findElements(By.css(".bw-peek"))).length === 2);
  await hideCaret(driver);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "scene-context.png"));
} finally {
  for (const app of running) await app.quit();
}
