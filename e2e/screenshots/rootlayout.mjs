// The launch screens as the docs show them, in a 1500 × 940 window: the
// splash, then What's New over the start page once the splash has gone, at
// its first entry and at one whose picture is the application's own window.
import { By } from "selenium-webdriver";
import { launchApp } from "../lib/app.mjs";
import { saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const app = await launchApp({ launchScreens: true });
try {
  const { driver } = app;
  await sizeForScreenshots(driver);
  // The splash lasts two seconds from the page's load, so the page loads again at its final size.
  await driver.executeScript(`window.__qmBeforeReload = true; location.reload();`);
  await waitFor("the splash drawn", () =>
    driver.executeScript(`if (window.__qmBeforeReload) return false;
      const logo = [...document.querySelectorAll(".qr-splash img")].find((i) => i.offsetParent !== null);
      return logo?.complete && logo.naturalWidth > 0 && document.fonts.status === "loaded"`),
  );
  console.log(await saveScreenshot(driver, "splash.png"));
  await waitFor("the splash to go", () => driver.executeScript(`return document.querySelector(".qr-splash") === null`), 6000);
  await waitFor("What's New's picture", () =>
    driver.executeScript(`const img = document.querySelector(".qr-whats-new-picture img"); return img?.complete && img.naturalWidth > 0`),
  );
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "whats-new.png"));
  // An entry whose picture comes from the application's own window.
  await driver.findElement(By.xpath(`//button[contains(@class,"qr-whats-new-item")][.="Card Dock"]`)).click();
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "whats-new-card-dock.png"));
} finally {
  await app.quit();
}
