// Where screenshots go: the end-to-end runs keep theirs in the build folder
// (QM_E2E_ARTIFACTS, which scripts/run-e2e.sh sets, or e2e-artifacts beside
// the executable's bin folder), so a test run writes nothing into the source
// tree; scripts/run-screenshots.sh names docs/screenshots instead.
import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { By } from "selenium-webdriver";
import { launchWithProject } from "./app.mjs";
import { waitFor } from "./wait.mjs";

export function screenshotsDir() {
  return (
    process.env.QM_SCREENSHOTS_DIR ?? process.env.QM_E2E_ARTIFACTS ?? join(dirname(dirname(process.env.QM_E2E_BINARY)), "e2e-artifacts")
  );
}

/** Saves what the page shows as the PNG `name` in the screenshots folder, and returns its path. */
export async function saveScreenshot(driver, name) {
  const dir = screenshotsDir();
  mkdirSync(dir, { recursive: true });
  const path = join(dir, name);
  writeFileSync(path, Buffer.from(await driver.takeScreenshot(), "base64"));
  return path;
}

/** Gives the window the size the documentation's pictures are taken at; a window that cannot be sized keeps its own. */
export async function sizeForScreenshots(driver) {
  try {
    await driver.manage().window().setRect({ width: 1500, height: 940 });
  } catch {
    // The window keeps the size it opened with.
  }
}

/** Hides the blinking caret, so a picture is the same whenever it is taken. */
export function hideCaret(driver) {
  return driver.executeScript(
    `document.head.appendChild(document.createElement("style")).textContent = "* { caret-color: transparent !important; }"`,
  );
}

/** Launches on `project` (written as `fileName`) at the pictures' size, once its board shows at least `cards` cards. */
export async function launchForPictures(running, project, fileName, cards = 1) {
  const launched = await launchWithProject(running, project, fileName);
  await sizeForScreenshots(launched.driver);
  await waitFor("the board's cards", async () => (await launched.driver.findElements(By.css(".qm-card"))).length >= cards);
  return launched;
}
