// The Dashboard's story panels as the docs show them: a story told out of
// order with Characters, Continuity and the Story Timeline beside the planner.
import { By, Key } from "selenium-webdriver";
import { launchWithProject, passLaunchScreens } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { storyTimeProject } from "../lib/storyTimeProject.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const running = [];
try {
  const { dirs, driver } = await launchWithProject(running, storyTimeProject(), "The Wreck of the Alder.qlmr");
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
  const mainHandle = await driver.getWindowHandle();
  await pressKeys((await mainWindow(dirs)).id, "ctrl+d");
  const dash = await waitFor("the Dashboard window", async () => (await driver.getAllWindowHandles()).find((h) => h !== mainHandle));
  await driver.switchTo().window(dash);
  // The choice is the picker's: Characters, Continuity and the Story Timeline.
  await driver.executeScript(`localStorage.setItem("qm-dashboard-panels-v1", JSON.stringify(["char", "continuity", "timeline"]))`);
  await driver.navigate().refresh();
  await waitFor("the Dashboard's page", async () => (await driver.findElements(By.css(".qm-dash-bar"))).length === 1);
  await passLaunchScreens(driver);
  await waitFor(
    "the timeline",
    async () => (await driver.findElements(By.css('[data-panel="timeline"] .qm-stl, [data-panel="timeline"] section'))).length > 0,
  );
  await waitFor("the checks", async () =>
    /Mara is at Town Hall/.test(
      await driver.executeScript(`return document.querySelector('[data-panel="continuity"]')?.textContent ?? ""`),
    ),
  );
  // Mara in the Character Engine, with a line of backstory.
  const [mara] = await waitFor("Mara", () => driver.findElements(By.css('[data-panel="char"] li[data-character="Mara"]')));
  await mara.click();
  await driver.findElement(By.xpath(`//*[@data-panel="char"]//button[@role="tab"][normalize-space()="Backstory"]`)).click();
  await driver.findElement(By.xpath(`//*[@data-panel="char"]//button[normalize-space()="+ Add Backstory"]`)).click();
  const entry = await driver.findElement(By.css('[data-panel="char"] textarea[aria-label="New backstory entry"]'));
  await entry.sendKeys("Learned to write left-handed after the fire at the mill.", Key.ENTER);
  await waitFor("the entry", async () =>
    /the fire at the mill/.test(
      await driver.executeScript(`return document.querySelector('[data-panel="char"] .qm-engine-list')?.textContent ?? ""`),
    ),
  );
  await driver.findElement(By.css('[data-panel="char"] .qm-engine-header h2')).click();
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "dashboard-panels.png"));
} finally {
  for (const app of running) await app.quit();
}
