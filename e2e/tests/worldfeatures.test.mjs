// World features as a writer adds them: their own picture put on a route
// through the feature editor, kept in the file as a small cropped WebP with
// its frame, drawn from that picture after a restart; an oversized file is
// refused with its message; and a place's picture made in the editor.

import { strict as assert } from "node:assert";
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject, launchApp } from "../lib/app.mjs";
import { saveWithKeys } from "../lib/keys.mjs";
import { locationMapProject } from "../lib/locationMapProject.mjs";
import { clickButton, editorOpen, openEditorOnNewRoute, openLocationMap, selectInList } from "../lib/locationMap.mjs";
import { chooseFiles, png } from "../lib/pictures.mjs";
import { waitFor } from "../lib/wait.mjs";

const SAVED_AT = "2026-12-01T09:00:00.000Z";
const FILE_INPUT = '.wf-editor input[type="file"]';

/** A small opaque picture with a warm gradient, so the kept WebP has something to hold. */
const gradient = (width, height) =>
  png((x, y) => [200, 60 + Math.round((120 * x) / width), 40 + Math.round((150 * y) / height)], width, height);

/** Picks "Your own image" and hands the editor's file chooser a picture, as choosing it in the dialog does. */
async function chooseOwnPicture(driver, name, bytes) {
  await driver.findElement(By.css('.wf-tile[data-kind="image"]')).click();
  await chooseFiles(driver, FILE_INPUT, [{ name, bytes }]);
}

/** A 25 MB file made in the page, so so large a file need not cross the driver. */
function chooseHugeFile(driver) {
  return driver.executeScript(
    `const input = document.querySelector(arguments[0]);
     const dt = new DataTransfer();
     dt.items.add(new File([new Uint8Array(25 * 1024 * 1024)], "huge.png", { type: "image/png" }));
     input.files = dt.files;
     input.dispatchEvent(new Event("change", { bubbles: true }));`,
    FILE_INPUT,
  );
}

describe("world features", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("puts the writer's own picture on a route, keeps it small in the file and draws it from there after a restart", async () => {
    const { app, dirs, path, driver } = await launchWithProject(running, locationMapProject(), "The Valley.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openEditorOnNewRoute(driver);
    assert.equal(await driver.findElement(By.css(".wf-editor h2")).getText(), "On the way");

    // The picker's tiles are the shipped pictures, served from the application's own assets.
    const tiles = () =>
      driver.executeScript(
        `return [...document.querySelectorAll(".wf-groups .wf-tile:not(.is-wide) img")].map((i) => [i.closest(".wf-tile").dataset.kind, i.getAttribute("src"), i.complete && i.naturalWidth, i.naturalHeight]);`,
      );
    await waitFor("the tiles loaded", async () => (await tiles()).every(([, , w]) => w > 0));
    for (const [kind, src, w, h] of await tiles()) {
      assert.match(src, new RegExp(`^/world-features/tiles/${kind}\\.webp\\?v=[0-9a-f]{16}$`));
      assert.deepEqual([w, h], [324, 200], kind);
    }

    await chooseOwnPicture(driver, "bridge.png", gradient(320, 240));
    await waitFor("the own picture's note", async () =>
      (await driver.findElement(By.css(".wf-panel")).getText()).includes("Your picture: "),
    );
    await waitFor("the preview", async () => (await driver.findElements(By.css(".wf-preview img.wf-picture"))).length > 0);
    assert.match(await driver.findElement(By.css(".wf-panel")).getText(), /The journey/);

    // Too large a file is refused with its message, and the picture chosen before stays.
    await chooseHugeFile(driver);
    await waitFor(
      "the refusal",
      async () =>
        (await driver.findElements(By.css(".wf-warn"))).length > 0 &&
        (await driver.findElement(By.css(".wf-warn")).getText()) === "Choose a picture under 20 MB.",
    );
    assert.equal((await driver.findElements(By.css(".wf-preview img.wf-picture"))).length, 1);

    await clickButton(driver, "Done", ".wf-editor");
    await waitFor("the editor closed", async () => !(await editorOpen(driver)));
    await waitFor("the picture on the route", async () =>
      driver.executeScript(
        `return [...document.querySelectorAll(".qm-locmap svg image")].some((i) => (i.getAttribute("href") || "").startsWith("data:image/webp;base64,"))`,
      ),
    );

    const saved = await saveWithKeys(dirs, path, SAVED_AT);
    const [feature] = saved.locationMap.routes[0].features;
    assert.equal(feature.look.kind, "image");
    assert.match(feature.snap, /^data:image\/webp;base64,/);
    assert.equal(feature.frame.span, 672);
    assert.deepEqual([feature.frame.ox, feature.frame.oy], [400, 300]);
    const webp = join(dirs.home, "snap.webp");
    writeFileSync(webp, Buffer.from(feature.snap.slice("data:image/webp;base64,".length), "base64"));
    const info = execFileSync("webpinfo", [webp], { encoding: "utf8" });
    const width = Number(/Width: (\d+)/.exec(info)[1]);
    const height = Number(/Height: (\d+)/.exec(info)[1]);
    assert.deepEqual([width, height], [Math.round(2 * feature.frame.w), Math.round(2 * feature.frame.h)]);
    assert.ok(feature.frame.w < 800 && feature.frame.h < 500, `cropped: ${JSON.stringify(feature.frame)}`);

    // After a restart the map draws the kept picture itself.
    await app.quit({ keepDirs: true });
    running.splice(running.indexOf(app), 1);
    const again = await launchApp({ args: [path], dirs });
    running.push(again);
    await waitFor("the board", async () => (await again.driver.findElements(By.css(".qm-lane"))).length > 0);
    await openLocationMap(again.driver);
    await waitFor("the kept picture on the route", async () =>
      again.driver.executeScript(
        `return [...document.querySelectorAll(".qm-locmap svg image")].some((i) => i.getAttribute("href") === arguments[0])`,
        feature.snap,
      ),
    );
  });

  it("makes a place's picture and main photo from the editor", async () => {
    const { dirs, path, driver } = await launchWithProject(running, locationMapProject(), "The Valley.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openLocationMap(driver);
    await selectInList(driver, "Harbour");
    await clickButton(driver, "From the library");
    await waitFor("the feature editor", () => editorOpen(driver));
    assert.equal(await driver.findElement(By.css(".wf-editor h2")).getText(), "Its picture");
    await chooseOwnPicture(driver, "harbour.png", gradient(200, 300));
    await waitFor("the preview", async () => (await driver.findElements(By.css(".wf-preview img.wf-picture"))).length > 0);
    await clickButton(driver, "Done", ".wf-editor");
    await waitFor("the editor closed", async () => !(await editorOpen(driver)));
    await waitFor("Change its picture", async () =>
      (await driver.findElement(By.css(".qm-locmap-side")).getText()).includes("Change its picture"),
    );
    const saved = await saveWithKeys(dirs, path, SAVED_AT);
    const place = saved.locationMap.places.Harbour;
    assert.equal(place.look.kind, "image");
    assert.match(place.lookSnap, /^data:image\/webp;base64,/);
    assert.equal(saved.locationProfiles.Harbour.photo, place.lookSnap);
  });
});
