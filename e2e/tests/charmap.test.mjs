// The Character Map as a writer uses it: opened from the menu, arranged as an
// onion, saved and found in the same places after a restart; a hostile name
// shown as the characters it is; and a large cast laid out in the worker
// while the toolbar still answers.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, launchWithProject } from "../lib/app.mjs";
import { castProject, CAST, largeCastProject } from "../lib/castProject.mjs";
import { arrangedAtRest, clickMapTool, nodePlaces, openCharacterMap, WATCH_STALLS } from "../lib/charmap.mjs";
import { mainWindow, pressKeys, saveWithKeys } from "../lib/keys.mjs";
import { waitFor } from "../lib/wait.mjs";

const HOSTILE = "<img src=x onerror=alert(1)>";

const rounded = (places) =>
  JSON.stringify(Object.fromEntries(Object.entries(places).map(([n, p]) => [n, p && p.map((v) => Math.round(v))])));

describe("the Character Map", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("arranges the cast as an onion and keeps the places through a save and a restart", async () => {
    const project = castProject();
    const { app, dirs, path, driver } = await launchWithProject(running, project, "The Lighthouse Year.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);
    await openCharacterMap(driver);
    await arrangedAtRest(driver);
    await clickMapTool(driver, "Onion");
    await arrangedAtRest(driver);
    const places = await waitFor("every character placed", async () => {
      const p = await nodePlaces(driver);
      return CAST.every((n) => p[n]) ? p : null;
    });
    const rings = await driver.findElements(By.css(".qm-charmap-ring"));
    assert.ok(rings.length > 0, "the onion's rings are drawn");

    const saved = await saveWithKeys(dirs, path, project.savedAt);
    assert.equal(saved.charRelTree.view, "onion");
    for (const n of CAST) {
      assert.deepEqual(
        [Math.round(saved.charRelTree.nodePositions[n].x), Math.round(saved.charRelTree.nodePositions[n].y)],
        places[n].map((v) => Math.round(v)),
        `${n} is stored where it is drawn`,
      );
    }
    assert.ok(
      saved.charRelTree.clusters.some((c) => c.sector),
      "a group keeps its slice of the onion",
    );

    await app.quit({ keepDirs: true });
    running.splice(running.indexOf(app), 1);
    const again = await launchApp({ args: [path], dirs });
    running.push(again);
    await waitFor("the board again", async () => (await again.driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);
    await openCharacterMap(again.driver);
    await waitFor("the same places after a restart", async () => rounded(await nodePlaces(again.driver)) === rounded(places));

    // Top-down, then Ctrl+Z with the map in focus: the onion comes back, and the board keeps its scenes.
    const titles = () =>
      again.driver.executeScript(
        `return [...document.querySelectorAll(".qm-lane [data-slot] .qm-card-title")].map((t) => t.value ?? t.textContent)`,
      );
    const before = await titles();
    await clickMapTool(again.driver, "Top-down");
    await arrangedAtRest(again.driver);
    await waitFor("the top-down places", async () => rounded(await nodePlaces(again.driver)) !== rounded(places));
    await again.driver.findElement(By.css(".qm-charmap-canvas")).click();
    await pressKeys((await mainWindow(dirs)).id, "ctrl+z");
    await waitFor("the onion again after Ctrl+Z", async () => rounded(await nodePlaces(again.driver)) === rounded(places));
    assert.deepEqual(await titles(), before);
  });

  it("shows a name that looks like markup as those characters, with no image made of it", async () => {
    const names = [HOSTILE, ...CAST.slice(1)];
    const { driver } = await launchWithProject(running, castProject(names), "Hostile.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);
    await openCharacterMap(driver);
    await arrangedAtRest(driver);
    const shown = await waitFor("the hostile name on the map", () =>
      driver.executeScript(
        `return [...document.querySelectorAll(".qm-charmap-name")].map((t) => t.textContent).find((t) => t.includes("onerror")) ?? null`,
      ),
    );
    assert.equal(shown, HOSTILE);
    // Its node selected: the panel shows the name as text too.
    await driver.executeScript(
      `const g = [...document.querySelectorAll(".qm-charmap-node")].find((n) => n.dataset.name === arguments[0]);
       g.dispatchEvent(new PointerEvent("pointerdown", { bubbles: true, button: 0 }));
       g.dispatchEvent(new PointerEvent("pointerup", { bubbles: true, button: 0 }));`,
      HOSTILE,
    );
    await waitFor(
      "the name in the panel",
      async () =>
        (await driver.executeScript(`return document.querySelector(".qm-charmap-panel .qm-charmap-heading")?.textContent`)) === HOSTILE,
    );
    const images = await driver.executeScript(
      `return document.querySelectorAll(".qm-charmap img, .qm-charmap image, img[src='x']").length`,
    );
    assert.equal(images, 0);
  });

  it("keeps the toolbar answering while the worker lays out a large cast", async () => {
    const { driver } = await launchWithProject(running, largeCastProject({ count: 200, relationships: 300, groups: 8 }), "Crowded.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);
    await openCharacterMap(driver);
    await clickMapTool(driver, "Top-down");
    await waitFor("the arrangement running", async () => (await driver.findElements(By.css(".qm-charmap-arranging"))).length > 0);
    // While it runs, a click on the toolbar's Key answers at once; the page's longest stall (how long an input would wait) is measured by a ticking timer.
    const seen = await driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      ${WATCH_STALLS}
      const key = [...document.querySelectorAll(".qm-charmap-toolbar button")].find((b) => b.textContent === "Key");
      const clicked = performance.now();
      key.click();
      const look = () => {
        if (!document.querySelector(".qm-charmap-key")) return setTimeout(look, 0);
        const answered = performance.now() - clicked;
        requestAnimationFrame(() => {
          const drawn = performance.now() - clicked;
          setTimeout(() => {
            clearInterval(tick);
            done({ answered, drawn, worst, arranging: !!document.querySelector(".qm-charmap-arranging") });
          }, 1500);
        });
      };
      look();`);
    console.log(
      `# map input: Key shown ${seen.answered.toFixed(1)} ms after the click, next frame at ${seen.drawn.toFixed(1)} ms; longest stall ${seen.worst.toFixed(1)} ms; still arranging: ${seen.arranging}`,
    );
    // Bounds a layout on the page's own thread could never meet (it takes seconds for this cast), loose enough for a busy machine;
    // the figures themselves are the benchmark's.
    assert.ok(seen.answered < 500, `the Key showed ${seen.answered} ms after the click`);
    assert.ok(seen.worst < 750, `the page stalled for ${seen.worst} ms while the worker laid out`);
  });
});
