// The Dashboard with the planner's own panels as the docs show them: the
// Location Engine on the mill, Plants & Payoffs with the storm lamp open, and
// the Object Engine on the lamp, beside the planner.
import { By } from "selenium-webdriver";
import { launchWithProject, passLaunchScreens } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { storyWithLampProject } from "../lib/storyTimeProject.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const running = [];
try {
  const { dirs, driver } = await launchWithProject(running, storyWithLampProject(), "The Lamp of the Alder.qlmr");
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
  const mainHandle = await driver.getWindowHandle();
  await pressKeys((await mainWindow(dirs)).id, "ctrl+d");
  const dash = await waitFor("the Dashboard window", async () => (await driver.getAllWindowHandles()).find((h) => h !== mainHandle));
  await driver.switchTo().window(dash);
  await driver.executeScript(`localStorage.setItem("qm-dashboard-panels-v1", JSON.stringify(["loc", "pp", "objects"]))`);
  await driver.navigate().refresh();
  await waitFor("the Dashboard's page", async () => (await driver.findElements(By.css(".qm-dash-bar"))).length === 1);
  await passLaunchScreens(driver);
  const click = async (what, xpath) => (await waitFor(what, () => driver.findElements(By.xpath(xpath))))[0].click();
  await click("the mill", `//*[@data-panel="loc"]//button[contains(@class,'qm-le-rowbody')][contains(.,"Mill")]`);
  await click("the storm lamp", `//*[@data-panel="pp"]//button[normalize-space()="The storm lamp"]`);
  await click("the lamp", `//*[@data-panel="objects"]//button[contains(@class,'qm-objects-list-row')][contains(.,"The lamp")]`);
  await waitFor(
    "the lamp's details",
    async () => (await driver.findElements(By.css('[data-panel="objects"] .qm-objects-name'))).length === 1,
  );
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "dashboard-owner-panels.png"));
} finally {
  for (const app of running) await app.quit();
}
