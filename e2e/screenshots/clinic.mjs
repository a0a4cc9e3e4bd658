// The Clinic, the Index and the Story Dazed as the docs show them, in both
// looks: the Clinic's problems, the Index browsing a family's category, the
// Dazed's home and the Development stage with Solutions open, in a
// 1500 × 940 window.
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { elements, libraryProject, menuNavigate, setLook, waitForPage } from "../lib/library.mjs";
import { saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const running = [];
const shot = async (driver, name) => {
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, name));
};
const clickButton = async (driver, label) => {
  const button = await waitFor(`the button "${label}"`, async () => {
    for (const b of await driver.findElements(By.css("button"))) if ((await b.getText()).includes(label)) return b;
    return null;
  });
  await button.click();
};

try {
  const { driver } = await launchWithProject(running, libraryProject(), "The Salt House.qlmr");
  await sizeForScreenshots(driver);
  await waitFor("the board's cards", async () => (await driver.findElements(By.css(".qm-type-open"))).length >= 3);

  for (const dark of [false, true]) {
    const suffix = dark ? "-dark" : "";
    await setLook(driver, dark);
    await menuNavigate(driver, "/clinic");
    await waitForPage(driver, "clinic");
    await elements(driver, ".qm-clinic-card", "the Clinic's problems");
    await shot(driver, `clinic${suffix}.png`);

    await menuNavigate(driver, "/archive");
    await waitForPage(driver, "archive");
    await elements(driver, ".qm-index-page .qm-lib-tile", "the Index's techniques");
    await clickButton(driver, "Character");
    await clickButton(driver, "Character Formation");
    await waitFor("the category", async () =>
      ((await driver.executeScript(`return document.querySelector(".qm-count-line")?.textContent`)) ?? "").includes(" in Character Formation"),
    );
    await shot(driver, `index${suffix}.png`);

    await menuNavigate(driver, "/quillmere");
    await waitForPage(driver, "dazed");
    await waitFor("the stage counts", async () => (await driver.findElements(By.css(".qm-dazed-card-count"))).length === 4);
    await shot(driver, `dazed${suffix}.png`);

    await menuNavigate(driver, "/quillmere/development");
    await waitForPage(driver, "stage");
    await elements(driver, ".qm-stage-page .qm-lib-tile", "the stage's techniques");
    await clickButton(driver, "Solutions");
    await clickButton(driver, "Ground character in their world");
    await shot(driver, `dazed-stage${suffix}.png`);
    await clickButton(driver, "Solutions");
  }
  await setLook(driver, false);
} finally {
  for (const app of running) await app.quit();
}
