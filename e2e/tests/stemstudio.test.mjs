// The Stem Studio on a book with stems: opened from the menu's Stem Studio
// (and the toolbar's More drawer), a stem chosen in its library is drawn as a
// card, and "Download this card" writes a 3000 × 3750 PNG with one pHYs of
// 72 dpi into Downloads, a second time under a numbered name; as JPEG it is a
// 72 dpi file; a 3:4 card is drawn, encoded and saved while the time it takes
// is printed. The place backdrop uses the place's photo, and its crop is
// saved with the project.

import { strict as assert } from "node:assert";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject, makeDirs } from "../lib/app.mjs";
import { saveWithKeys } from "../lib/keys.mjs";
import { stemsProject } from "../lib/stemsProject.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { waitFor } from "../lib/wait.mjs";

const CARD = "Stem - The sea keeps what it is given, and - 4x5";

function clickText(driver, selector, text) {
  return driver.executeScript(
    `const b = [...document.querySelectorAll(arguments[0])].find((e) => e.textContent.trim() === arguments[1] && !e.disabled);
     if (b) b.click();
     return b !== undefined;`,
    selector,
    text,
  );
}

describe("the Stem Studio", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("saves a chosen stem as a 72 dpi PNG and JPEG in Downloads", async () => {
    const dirs = makeDirs();
    const downloads = join(dirs.home, "Downloads");
    mkdirSync(downloads, { recursive: true });
    const project = stemsProject();
    const { driver, path } = await launchWithProject(running, project, "The Salt House.qlmr", dirs);
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-card"))).length >= 3);

    await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-open-stem-studio"))`);
    await waitFor("the studio's library", async () => (await driver.findElements(By.css(".qm-studio-libtile"))).length === 3);
    const sub = await driver.findElement(By.css(".qm-studio-sub")).getText();
    assert.equal(sub, "3 stems in The Salt House");

    await driver.executeScript(
      `document.querySelector('.qm-studio-libtile [data-note-id="pn-1714554000000-s001"] .qm-notes-tile-body').click()`,
    );
    await waitFor("the card preview", async () => (await driver.findElements(By.css(".qm-studio-canvas"))).length === 1);
    assert.equal(await driver.findElement(By.css(".qm-studio-caption")).getText(), "Scene 01 · Harbour at dawn");

    // The place's photo shows through; a character without a photo says so.
    assert.ok(await clickText(driver, ".qm-studio-tile", "Location"));
    await waitFor(
      "the photo controls",
      async () => (await driver.findElements(By.css('.qm-studio-design input[type="range"]'))).length === 1,
    );
    await saveScreenshot(driver, "stemstudio-location.png");

    assert.ok(await clickText(driver, ".qm-studio-download", "Download this card"));
    const png = join(downloads, `${CARD}.png`);
    await waitFor("the PNG in Downloads", () => existsSync(png), 30000);
    await waitFor(
      "the saved status",
      async () => (await driver.findElement(By.css(".qm-studio-status")).getText()) === "✓ Saved to Downloads",
    );
    const check = execFileSync("pngcheck", ["-v", png], { encoding: "utf8" });
    assert.match(check, /3000 x 3750 image/);
    assert.equal((check.match(/chunk pHYs/g) ?? []).length, 1, check);
    assert.match(check, /2835x2835 pixels\/meter/);

    // The same name a second time gets a number before the extension.
    await waitFor("the button again", () => clickText(driver, ".qm-studio-download", "Download this card"));
    await waitFor("the second PNG", () => existsSync(join(downloads, `${CARD} 2.png`)), 30000);

    assert.ok(await clickText(driver, ".qm-studio-tile", "JPEG"));
    await waitFor("the button again", () => clickText(driver, ".qm-studio-download", "Download this card"));
    const jpg = join(downloads, `${CARD}.jpg`);
    await waitFor("the JPEG in Downloads", () => existsSync(jpg), 30000);
    const exif = execFileSync("exiftool", ["-s3", "-XResolution", "-YResolution", "-ResolutionUnit", "-ImageWidth", "-ImageHeight", jpg], {
      encoding: "utf8",
    });
    assert.deepEqual(exif.trim().split("\n"), ["72", "72", "inches", "3000", "3750"]);

    // The largest card: drawn, encoded and saved, timed from the press to the file.
    assert.ok(await clickText(driver, ".qm-studio-tile", "PNG"));
    assert.ok(await clickText(driver, ".qm-studio-tile", "3:4"));
    const started = Date.now();
    await waitFor("the button again", () => clickText(driver, ".qm-studio-download", "Download this card"));
    const tall = join(downloads, "Stem - The sea keeps what it is given, and - 3x4.png");
    await waitFor("the 3:4 card", () => existsSync(tall), 30000);
    console.log(`a 3000 x 4000 card drawn, encoded and saved in ${Date.now() - started} ms`);
    assert.match(execFileSync("pngcheck", [tall], { encoding: "utf8" }), /\(3000x4000,/);
    assert.equal(readdirSync(downloads).length, 4);

    // The photo moved a little to the right is kept, with the design, in the project file.
    assert.ok(await clickText(driver, "button", "Reposition photo"));
    for (let i = 0; i < 2; i++) await driver.findElement(By.css('[aria-label="Move right"]')).click();
    assert.ok(await clickText(driver, "button", "Done"));
    const saved = await saveWithKeys(dirs, path, project.savedAt);
    const crop = saved.stemStudio.crops["pn-1714554000000-s001:location"];
    assert.deepEqual([crop.zoom, crop.cx.toFixed(2), crop.cy], [1, "0.54", 0.5]);
    assert.deepEqual([saved.stemStudio.design.ratio, saved.stemStudio.design.backdrop], ["3:4", "location"]);

    // The × closes the studio; the toolbar's More drawer opens it again.
    await driver.findElement(By.css(".qm-studio-x")).click();
    await waitFor("the studio closed", async () => (await driver.findElements(By.css(".qm-studio"))).length === 0);
    await driver.findElement(By.css(".qm-tb-more")).click();
    await driver.executeScript(
      `[...document.querySelectorAll(".qm-more-tile")].find((t) => t.querySelector(".qm-more-label")?.textContent === "Stem Studio")?.click()`,
    );
    await waitFor("the studio again", async () => (await driver.findElements(By.css(".qm-studio-libtile"))).length === 3);
  });
});
