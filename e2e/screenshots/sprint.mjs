// The sprint timer as the docs show it: a standard sprint running, its dot
// clock over the waveform and the bar above the board.
import { By } from "selenium-webdriver";
import { castProject } from "../lib/castProject.mjs";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const running = [];
try {
  const { driver } = await launchForPictures(running, castProject(), "The Lighthouse Year.qlmr", 5);
  await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-view-pomodoro"))`);
  await waitFor("the sprint bar", () =>
    driver.executeScript(`return [...document.querySelectorAll("button")].some((b) => b.textContent.trim() === "START")`),
  );
  await driver.executeScript(`[...document.querySelectorAll("button")].find((b) => b.textContent.trim() === "START").click()`);
  await waitFor("the sprint running", async () => (await driver.findElements(By.xpath(`//button[contains(., "Pause")]`))).length > 0);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "sprint-timer.png"));
} finally {
  for (const app of running) await app.quit();
}
