// The Story Examples catalogue on the Welcome screen, and a stop of the
// guided tour on The Glass Key (the waveform lit), as the docs show them.
import { By } from "selenium-webdriver";
import { launchApp } from "../lib/app.mjs";
import { hideCaret, saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { pageAtRest, sleep, waitFor } from "../lib/wait.mjs";

let app;
try {
  app = await launchApp();
  const { driver } = app;
  await sizeForScreenshots(driver);
  const tile = await waitFor("the Story Examples tile", () => driver.findElements(By.css(".qm-welcome-tile-examples")).then((l) => l[0]));
  await tile.click();
  await waitFor("the catalogue", () => driver.findElements(By.css('[data-example="The Glass Key"]')).then((l) => l[0]));
  await waitFor("its picture", () => driver.executeScript(`return document.querySelector(".qm-example-image").naturalWidth > 0`));
  await driver.executeScript(`document.querySelector("[data-story-examples]").scrollIntoView()`);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "welcome-story-examples.png"));

  await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-tour"))`);
  await waitFor("the tour", () => driver.executeScript(`return document.querySelector(".qm-tour") !== null`));
  await hideCaret(driver);
  for (let i = 0; i < 60; i++) {
    const step = await driver.executeScript(`return document.querySelector(".qm-tour")?.dataset.tourStep`);
    if (step === "waveform") break;
    await driver.executeScript(`window.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowRight" }))`);
    await sleep(150);
  }
  await waitFor("the waveform lit", () =>
    driver.executeScript(`return document.querySelector('[data-tour-lit="waveform-chart"]') !== null`),
  );
  // The sparkles pulse for ever; the picture holds them still so it is the same each time.
  await driver.executeScript(
    `document.head.appendChild(document.createElement("style")).textContent = ".qm-tour-sparkle { animation: none !important; }"`,
  );
  await sleep(600);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "tour-step.png"));
} finally {
  await app?.quit();
}
