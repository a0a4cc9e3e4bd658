// The How-to Guide window beside the planner, sent to a step and searched,
// and the Help page of a copy that knows no online service.
import { launchApp } from "../lib/app.mjs";
import { chooseHowToGuide, switchToGuide } from "../lib/guide.mjs";
import { hideCaret, saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const running = [];
try {
  const app = await launchApp();
  running.push(app);
  const { driver } = app;
  await sizeForScreenshots(driver);
  const main = await driver.getWindowHandle();
  await chooseHowToGuide(app);
  await switchToGuide(driver, main);
  await hideCaret(driver);
  await driver.executeScript(`window.dispatchEvent(new CustomEvent("guide-goto", { detail: "tour/s03" }))`);
  await waitFor("the step", () => driver.executeScript(`return document.querySelector(".qm-guide-step.is-highlighted") !== null`));
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "guide-window.png"));

  await driver.switchTo().window(main);
  await driver.executeScript(`history.pushState(null, "", "/help"); dispatchEvent(new PopStateEvent("popstate"));`);
  await waitFor("the Help page", async () => driver.executeScript(`return document.querySelector(".qm-help-offline") !== null`));
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "help-page.png"));
} finally {
  for (const app of running) await app.quit();
}
