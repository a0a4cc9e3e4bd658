// The Dashboard and the Welcome screen's shelf as the docs show them: a novel
// in production with Word Count and Today beside the planner, then the shelf
// of two works in progress, one with the cover chosen in Today.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { By } from "selenium-webdriver";
import { launchApp, launchWithProject, makeDirs, passLaunchScreens } from "../lib/app.mjs";
import { mainWindow, pressKeys, saveWithKeys } from "../lib/keys.mjs";
import { chooseFiles, png } from "../lib/pictures.mjs";
import { localDay, scheduleProject, seedScheduleFile } from "../lib/scheduleProject.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, pollUntil, readProject, waitFor } from "../lib/wait.mjs";

const dirs = makeDirs();
seedScheduleFile(dirs);
const second = { ...scheduleProject(), containerId: "7a3b4c5d-6e7f-4081-9c2d-3e4f5a6b7c8d" };
second.planners = [{ ...second.planners[0], id: "8b4c5d6e-7f80-4192-8d3e-4f5a6b7c8d9e", name: "Salt Road", targetDeadline: localDay(120) }];
second.activeId = second.planners[0].id;
const scheduleFile = () => JSON.parse(readFileSync(join(dirs.appData, "qm-schedule-v1.json"), "utf8"));
// A cover painted with a band of sea under a pale sky.
const cover = png((x, y) => (y < 50 ? [226, 232, 240] : y < 56 ? [250, 250, 245] : [38 + (x % 7), 82, 140]), 80, 120);

const running = [];
try {
  // Salt Road is saved once so it joins the Schedule with its file.
  const first = await launchWithProject(running, second, "Salt Road.qlmr", dirs);
  await waitFor("the board", async () => (await first.driver.findElements(By.css(".qm-lane"))).length > 0);
  await saveWithKeys(dirs, first.path, readProject(first.path).savedAt);
  await pollUntil(scheduleFile, (f) => f?.projects?.[second.containerId]?.path === first.path);
  await first.app.quit({ keepDirs: true });
  running.length = 0;

  const { driver, path } = await launchWithProject(running, scheduleProject(), "The Crossing.qlmr", dirs);
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
  await saveWithKeys(dirs, path, readProject(path).savedAt);
  await pollUntil(scheduleFile, (f) => f?.projects?.[scheduleProject().containerId]?.path === path);
  await driver.manage().window().setRect({ width: 1880, height: 1100 });
  await waitFor("the Today button", async () => (await driver.findElements(By.css('[data-panel-button="today"]'))).length === 1);
  await driver.findElement(By.css('[data-panel-button="today"]')).click();
  await waitFor("Today", async () => (await driver.findElements(By.css(".qm-today input[type=file]"))).length === 1);
  await chooseFiles(driver, ".qm-today input[type=file]", [{ name: "cover.png", bytes: cover }]);
  await waitFor("the cover saved", async () =>
    /Cover saved/.test(await driver.executeScript(`return document.querySelector(".qm-today")?.textContent`)),
  );
  const mainHandle = await driver.getWindowHandle();

  await pressKeys((await mainWindow(dirs)).id, "ctrl+d");
  const dash = await waitFor("the Dashboard window", async () => (await driver.getAllWindowHandles()).find((h) => h !== mainHandle));
  await driver.switchTo().window(dash);
  await waitFor("the connection", async () => (await driver.findElements(By.css('[data-panel="wc"] .qm-wc-summary'))).length === 1);
  await passLaunchScreens(driver);
  await driver.findElement(By.css(".qm-dash-picker-button")).click();
  // The picture shows the writing week: Word Count and Today, without the story panels chosen at first.
  for (const label of ["Characters", "Locations", "Story Questions", "Plants & Payoffs", "Story Knowledge", "Today"])
    await driver.findElement(By.xpath(`//*[contains(@class,'qm-dash-menu')]//button[contains(normalize-space(), "${label}")]`)).click();
  await waitFor("Today in the Dashboard", async () => (await driver.findElements(By.css(".qm-dash .qm-today-book"))).length === 1);
  // The picker's menu closes, so the picture shows the panels whole.
  await driver.findElement(By.css(".qm-dash-picker-button")).click();
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "dashboard.png"));
  await driver.switchTo().window(mainHandle);
  for (const app of running) await app.quit({ keepDirs: true });
  running.length = 0;

  const again = await launchApp({ dirs });
  running.push(again);
  await again.driver.manage().window().setRect({ width: 1500, height: 940 });
  const shelf = await waitFor("the shelf", () => again.driver.findElements(By.css(".qm-shelf")));
  await waitFor("the cover", async () => (await shelf[0].findElements(By.css("img.qm-shelf-cover-img"))).length === 1);
  await again.driver.executeScript("arguments[0].scrollIntoView({ block: 'start' })", shelf[0]);
  await pageAtRest(again.driver);
  console.log(await saveScreenshot(again.driver, "welcome-shelf.png"));
} finally {
  for (const app of running) await app.quit();
}
