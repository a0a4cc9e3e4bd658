// The Compile dialog as the docs show it: a novel's contents with its
// research beat struck through and an unfilled gap waiting for a choice.
import { By } from "selenium-webdriver";
import { compileProject } from "../lib/compileProject.mjs";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const running = [];
try {
  const { driver } = await launchForPictures(running, compileProject("novel"), "Harbour Lights.qlmr", 4);
  await hideCaret(driver);
  await driver.executeScript(
    "window.dispatchEvent(new CustomEvent('host-menu-command')); window.dispatchEvent(new CustomEvent('host-file-compile-manuscript'))",
  );
  await waitFor("the Compile dialog", async () => (await driver.findElements(By.css(".qm-compile"))).length > 0);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "compile-dialog.png"));
} finally {
  for (const app of running) await app.quit();
}
