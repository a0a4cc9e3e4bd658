// The card library as the docs show it, in both looks: a depth of the sea,
// a psychology card whole, a technique in its modal over the board, the
// Character Names page and Favourites, in a 1500 × 940 window.
import { By } from "selenium-webdriver";
import { launchWithProject, reloadPage } from "../lib/app.mjs";
import { elements, libraryProject, menuNavigate, setLook, waitForPage } from "../lib/library.mjs";
import { saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const running = [];
const shot = async (driver, name) => {
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, name));
};
const closeModal = (driver) =>
  driver.executeScript(`document.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }))`);

try {
  const { driver } = await launchWithProject(running, libraryProject(), "The Salt House.qlmr");
  await sizeForScreenshots(driver);
  await waitFor("the board's cards", async () => (await driver.findElements(By.css(".qm-type-open"))).length >= 3);
  // A few hearted techniques for Favourites, in the order a writer might have hearted them.
  await driver.executeScript(`localStorage.setItem("qm-favourites", JSON.stringify([1, 3, 6, 12, 13, 22, 31]))`);
  await reloadPage(driver);
  await waitFor("the page again", () => driver.executeScript(`return document.querySelector(".qm-root") !== null`));

  for (const dark of [false, true]) {
    const suffix = dark ? "-dark" : "";
    await setLook(driver, dark);
    await menuNavigate(driver, "/sea/surface");
    await waitForPage(driver, "sea");
    await elements(driver, ".qm-ptile", "the Surface's cards");
    await shot(driver, `sea${suffix}.png`);
    await (await elements(driver, ".qm-ptile"))[0].click();
    await elements(driver, ".qm-lib-modal .qm-pfull", "the psychology card");
    await shot(driver, `psychology-card${suffix}.png`);
    await closeModal(driver);

    await menuNavigate(driver, "/favourites");
    await waitForPage(driver, "favourites");
    await waitFor("the hearted techniques", async () => (await driver.findElements(By.css(".qm-fav-page .qm-lib-tile"))).length >= 5);
    await shot(driver, `favourites${suffix}.png`);
    await (await elements(driver, ".qm-fav-page .qm-lib-tile"))[0].click();
    await elements(driver, ".qm-lib-modal .qm-full-title", "the technique modal");
    await shot(driver, `technique-modal${suffix}.png`);
    await closeModal(driver);

    await menuNavigate(driver, "/names");
    await waitForPage(driver, "names");
    await (await elements(driver, ".qm-theme-row", "the name themes"))[0].click();
    await elements(driver, ".qm-theme .qm-name:not(.is-placeholder)", "a theme's names");
    await shot(driver, `names${suffix}.png`);
  }
  await setLook(driver, false);
} finally {
  for (const app of running) await app.quit();
}
