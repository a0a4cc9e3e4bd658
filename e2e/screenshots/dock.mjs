// The Card Dock as the docs show it: pinned under a board with library cards,
// on Favourites, in a 1500 × 940 window, in both looks; then the Starter
// Packs menu.
import { By } from "selenium-webdriver";
import { reloadPage } from "../lib/app.mjs";
import { libraryProject, setLook } from "../lib/library.mjs";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const running = [];
try {
  const { driver, path } = await launchForPictures(running, libraryProject(), "The Salt House.qlmr", 3);
  await driver.executeScript(`localStorage.setItem("qm-favourites", JSON.stringify([1, 12, 21, 18, 36]))`);
  await driver.executeScript(`localStorage.setItem("qm-psych-favourites", JSON.stringify([3, 9]))`);
  await reloadPage(driver);
  // A page loaded again begins at the Welcome screen, where the project's tile opens it.
  const [tile] = await waitFor("the project's tile", () => driver.findElements(By.css(`[data-recent-path="${path}"]`)));
  await tile.click();
  await waitFor("the board again", async () => (await driver.findElements(By.css(".qm-card"))).length >= 3);
  await driver.findElement(By.css(".qm-dock-tab")).click();
  await waitFor("the pinned dock", async () => (await driver.findElements(By.css(".qm-dock-pinned"))).length === 1);
  // Two rows of cards, once the pinned dock has come to rest (its buttons take clicks then).
  await pageAtRest(driver);
  await driver.findElement(By.css('.qm-dock-rows [title="Show one more row"]')).click();
  await waitFor("the favourites", async () => (await driver.findElements(By.css(".qm-dock-grid .qm-dock-tile"))).length >= 8);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "card-dock.png"));
  await setLook(driver, true);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "card-dock-dark.png"));
  await setLook(driver, false);
  await driver.findElement(By.css(".qm-dock-packs-button")).click();
  await waitFor("the packs", async () => (await driver.findElements(By.css(".qm-dock-pack-row"))).length >= 10);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "card-dock-packs.png"));
} finally {
  for (const app of running) await app.quit();
}
