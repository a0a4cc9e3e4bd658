// A character's photos as the docs show them: three reference photos of Cora
// added from picture files, the viewer open on the second, which is her main photo.
import { By } from "selenium-webdriver";
import { castProject } from "../lib/castProject.mjs";
import { chooseFiles, png } from "../lib/pictures.mjs";
import { hideCaret, launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const mix = (a, b, t) => a.map((v, i) => Math.round(v + (b[i] - v) * t));
// Three mood pictures drawn in code: a sea at dusk, a lamp's glow, a grey shore.
const PICTURES = [
  ["dusk-sea.png", (x, y) => (y < 170 ? mix([250, 180, 120], [90, 70, 130], y / 170) : mix([40, 70, 110], [15, 30, 55], (y - 170) / 150))],
  [
    "lamp.png",
    (x, y) => {
      const d = Math.hypot(x - 160, y - 120) / 220;
      return mix([255, 226, 150], [30, 24, 40], Math.min(1, d));
    },
  ],
  ["shore.png", (x, y) => mix([196, 200, 204], [110, 104, 96], Math.min(1, (y + x / 4) / 360))],
];

const running = [];
try {
  const { driver } = await launchForPictures(running, castProject(), "The Lighthouse Year.qlmr", 4);
  await driver.findElement(By.css('[data-panel-button="characters"]')).click();
  const row = await waitFor("Cora's row", async () => (await driver.findElements(By.xpath('//*[@data-panel="characters"]//*[normalize-space(.)="Cora"]')))[0]);
  await row.click();
  await waitFor("the photos", async () => (await driver.findElements(By.css(".qm-charphotos"))).length > 0);
  await chooseFiles(
    driver,
    '.qm-charphotos input[type="file"]',
    PICTURES.map(([name, paint]) => ({ name, bytes: png(paint, 320, 320) })),
  );
  await waitFor("three photos", async () => (await driver.findElements(By.css(".qm-charphotos-thumb"))).length === 3);
  await driver.findElements(By.css(".qm-charphotos-thumb")).then((t) => t[1].click());
  await driver.findElement(By.xpath('//button[normalize-space(.)="Use as main photo"]')).click();
  await waitFor("the main photo", async () => (await driver.findElements(By.xpath('//button[normalize-space(.)="Main photo"]'))).length > 0);
  await hideCaret(driver);
  await driver.actions().move({ x: 5, y: 5, origin: "viewport" }).perform();
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "character-photos.png"));
} finally {
  for (const app of running) await app.quit();
}
