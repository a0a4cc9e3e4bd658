// The Character Map as the docs show it: the lighthouse cast arranged as an
// onion with a relationship selected, then as Top-down.
import { castProject } from "../lib/castProject.mjs";
import { arrangedAtRest, clickMapTool, openCharacterMap } from "../lib/charmap.mjs";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, sleep } from "../lib/wait.mjs";

const running = [];
try {
  const { driver } = await launchForPictures(running, castProject(), "The Lighthouse Year.qlmr");
  await hideCaret(driver);
  await openCharacterMap(driver);
  await arrangedAtRest(driver);
  await clickMapTool(driver, "Onion");
  await arrangedAtRest(driver);
  await clickMapTool(driver, "Labels");
  // The lines are routed in their own worker; give them a moment to arrive.
  await sleep(800);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "charmap-onion.png"));
  await clickMapTool(driver, "Top-down");
  await arrangedAtRest(driver);
  await sleep(800);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "charmap-topdown.png"));
} finally {
  for (const app of running) await app.quit();
}
