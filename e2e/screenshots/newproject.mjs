// The New Project dialog as the README shows it: the Scriptwriting
// category with "Feature Film" chosen, in a 1500 × 940 window.
import { By } from "selenium-webdriver";
import { launchApp } from "../lib/app.mjs";
import { saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

let app;
try {
  app = await launchApp();
  const { driver } = app;
  await sizeForScreenshots(driver);
  const [start] = await waitFor("the Welcome screen", () =>
    driver.findElements(By.xpath("//button[.//*[normalize-space()='New Project']]")),
  );
  await start.click();
  const [dialog] = await waitFor("the New Project dialog", () => driver.findElements(By.css(".qm-new-project")));
  await (await dialog.findElement(By.xpath(".//button[contains(., 'Scriptwriting')]"))).click();
  await (await dialog.findElement(By.css('[data-starter="feature-film"]'))).click();
  await (await dialog.findElement(By.css(".qm-new-project-name"))).sendKeys("The Lighthouse Keeper");
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "new-project.png"));
} finally {
  await app?.quit();
}
