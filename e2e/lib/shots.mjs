// Where screenshots go: the end-to-end runs keep theirs in the build folder
// (QM_E2E_ARTIFACTS, which scripts/run-e2e.sh sets, or e2e-artifacts beside
// the executable's bin folder), so a test run writes nothing into the source
// tree; scripts/run-screenshots.sh names docs/screenshots instead.
import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";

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
