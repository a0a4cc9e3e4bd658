// Story Reports as the docs show them, on the small book of the reports'
// end-to-end case: Story Health, then reports of each family: Plot
// Threads, Reader Debt, Chapters & Words and the Development Dossier, and a
// scene's drawer over Location Usage.
import { By } from "selenium-webdriver";
import { launchForPictures, saveScreenshot, hideCaret } from "../lib/shots.mjs";
import { REPORTS_PROJECT_FILE, reportsProject } from "../lib/reportsProject.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const running = [];
const open = async (driver, id) => {
  await driver.findElement(By.css(`[data-report="${id}"]`)).click();
  await waitFor(
    `the ${id} report`,
    async () => (await driver.findElement(By.css(`[data-report="${id}"]`)).getAttribute("aria-current")) === "page",
  );
  await driver.executeScript(`document.querySelector(".qm-rp-main").scrollTop = 0`);
  await pageAtRest(driver);
};
try {
  const { driver } = await launchForPictures(running, reportsProject(), REPORTS_PROJECT_FILE, 6);
  await hideCaret(driver);
  await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-open-reports", { detail: "health" }))`);
  await waitFor("the Reports window", async () => (await driver.findElements(By.css(".qm-rp"))).length === 1);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "reports-health.png"));
  await open(driver, "threads");
  console.log(await saveScreenshot(driver, "reports-threads.png"));
  await open(driver, "chapters");
  console.log(await saveScreenshot(driver, "reports-chapters.png"));
  await open(driver, "reader-debt");
  console.log(await saveScreenshot(driver, "reports-reader-debt.png"));
  await open(driver, "dossier");
  console.log(await saveScreenshot(driver, "reports-dossier.png"));
  await open(driver, "locations");
  await driver.executeScript(`[...document.querySelectorAll(".qm-rp-scene")].find((e) => e.textContent === "Harbour")?.click()`);
  await waitFor("the drawer", async () => (await driver.findElements(By.css(".qm-rp-drawer"))).length === 1);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "reports-drawer.png"));
} finally {
  for (const app of running) await app.quit();
}
