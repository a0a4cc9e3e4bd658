// The tag popover as the docs show it: a phrase of a scene selected and
// right-clicked in the Beat Writer, with the groups it can be tagged as.
import { openBeatWriter } from "../lib/board.mjs";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { oneScene } from "../lib/spelling.mjs";
import { rightClickForTags, selectInEditor } from "../lib/tagging.mjs";
import { pageAtRest } from "../lib/wait.mjs";

const ID = "3a7c9e51-2d4b-4f6a-8c1e-5b7d9f0a2c43";
const PHRASE = "never once looked back at the town";
const PROSE = [
  "<p>The ferry left at dawn. Mara watched the gulls wheel over the harbour wall, grey against a paler grey.</p>",
  "<p>“Listen,” Tomas said. “Can you hear the bell?” She could. It rang twice, then the wind took it.</p>",
  `<p>She had crossed this water a hundred times and ${PHRASE}. Today she did, and the harbour looked smaller than she remembered it.</p>`,
].join("");

const project = oneScene({
  boardId: ID,
  containerId: "4b8d0f62-3e5c-4a7b-9d2f-6c8e0a1b3d54",
  name: "The Ferry",
  title: "The last crossing",
  prose: PROSE,
});
// The scene's two characters are the project's cast, so the character forms have names to offer.
project.planners[0].sceneChars = [["Mara", "Tomas"], null];

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "The Ferry.qlmr");
  await openBeatWriter(driver, 0);
  await hideCaret(driver);
  await rightClickForTags(driver, await selectInEditor(driver, PHRASE));
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "tag-popover.png"));
} finally {
  for (const app of running) await app.quit();
}
