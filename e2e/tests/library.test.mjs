// The card library as a writer meets it: a board's technique and psychology
// cards with their names and Speed, Demand and Tension; Psychology on the
// starter bar opening the sea's surface; a card opened whole and hearted,
// the heart kept across a restart; a Character Name copied by a click;
// Favourites grouping a hearted technique; and the project just as it was
// back on the planner.

import { strict as assert } from "node:assert";
import { readFileSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, launchWithProject } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { boardCardFooters, clickWhenReady, elements, libraryProject, menuNavigate, waitForPage } from "../lib/library.mjs";
import { pollUntil, waitFor } from "../lib/wait.mjs";

const running = [];
after(async () => {
  for (const app of running.splice(0)) await app.quit();
});

const text = (driver, css) => driver.executeScript(`return document.querySelector(arguments[0])?.textContent ?? null`, css);

describe("the card library", () => {
  let session;

  it("shows the board's library cards with their names and Speed, Demand and Tension", async () => {
    session = await launchWithProject(running, libraryProject(), "The Salt House.qlmr");
    const { driver } = session;
    // A mark on the page tells a route change in place from a reload.
    await driver.executeScript("window.__qmNoReload = true");
    const footers = await pollUntil(
      () => boardCardFooters(driver),
      (f) => f.length >= 4 && f[0].name === "Want Versus Need",
    );
    // Want Versus Need: Acceleration, Medium, 3; The Borrowed Verdict: powers 3, 5, 4; Rule of Cost: Acceleration, Medium, 3.
    assert.deepEqual(footers.slice(0, 3), [
      { name: "Want Versus Need", sdt: [3, 2, 2] },
      { name: "The Borrowed Verdict", sdt: [1, 2, 2] },
      { name: "Rule of Cost", sdt: [3, 2, 2] },
    ]);
  });

  it("opens a technique of the board whole and hearts it", async () => {
    const { driver } = session;
    await clickWhenReady(driver, '[data-slot="0"] .qm-type-open', "the technique's name on its card");
    await waitFor("the technique's full card", async () => (await text(driver, ".qm-lib-modal .qm-full-title")) === "Want Versus Need");
    await driver.findElement(By.css(".qm-lib-modal .qm-full-actions .qm-fav-heart")).click();
    await waitFor("the toast", async () => ((await text(driver, ".qm-fav-toast")) ?? "").includes("Saved to favourites"));
    await driver.executeScript(`document.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }))`);
    await waitFor("the modal to close", async () => (await driver.findElements(By.css(".qm-lib-modal"))).length === 0);
  });

  it("goes from Psychology on the starter bar to the Surface, opens a card whole and hearts it", async () => {
    const { driver } = session;
    await driver.findElement(By.css(".qm-tb-starter")).click();
    const psychology = await waitFor("Psychology on the starter bar", async () => {
      const buttons = await driver.findElements(By.css(".qm-starter button"));
      for (const b of buttons) if ((await b.getText()) === "Psychology") return b;
      return null;
    });
    assert.equal(await psychology.isEnabled(), true);
    await psychology.click();
    await waitForPage(driver, "sea");
    assert.equal(await driver.executeScript("return location.pathname"), "/sea/surface");
    const tiles = await elements(driver, ".qm-ptile", "the Surface's cards");
    const titles = await driver.executeScript(`return [...document.querySelectorAll(".qm-ptile-title")].map((e) => e.textContent)`);
    assert.ok(titles.includes("The Borrowed Verdict"), `the Surface shows its cards (${titles})`);
    await tiles[0].click();
    const full = await waitFor("the psychology card whole", async () => (await driver.findElements(By.css(".qm-lib-modal .qm-pfull")))[0]);
    const title = await driver.executeScript("return arguments[0].textContent", await full.findElement(By.css(".qm-full-title")));
    await full.findElement(By.css(".qm-full-actions .qm-fav-heart")).click();
    await waitFor("the toast", async () => ((await text(driver, ".qm-fav-toast")) ?? "").includes("Saved to favourites"));
    session.psychTitle = title;
    await driver.executeScript(`document.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }))`);
  });

  it("copies a Character Name to the clipboard with a click", async () => {
    const { driver, dirs } = session;
    await menuNavigate(driver, "/names");
    await waitForPage(driver, "names");
    await (await elements(driver, ".qm-theme-row", "the name themes"))[0].click();
    const name = (await elements(driver, ".qm-theme .qm-name", "a theme's names"))[0];
    const copied = await name.findElement(By.css(".qm-name-name")).getText();
    await name.click();
    await waitFor("the copied note", async () => ((await text(driver, ".qm-names-copied")) ?? "").includes(copied));
    // The clipboard holds the name: pasted with the real keyboard into the search field.
    const search = await driver.findElement(By.css(".qm-names-search input"));
    await search.click();
    await pressKeys((await mainWindow(dirs)).id, "ctrl+v");
    assert.equal(
      await pollUntil(
        () => search.getAttribute("value"),
        (v) => v === copied,
      ),
      copied,
    );
  });

  it("groups the hearted technique on Favourites", async () => {
    const { driver } = session;
    await menuNavigate(driver, "/favourites");
    await waitForPage(driver, "favourites");
    const group = (await elements(driver, '.qm-fav-group[data-category="Character Formation"]', "the technique's group"))[0];
    assert.match(await driver.executeScript("return arguments[0].textContent", group), /Want Versus Need/);
    assert.match((await text(driver, ".qm-fav-intro")) ?? "", /1 saved technique\b/);
  });

  it("is back on the planner with the project as it was, neither changed nor reloaded", async () => {
    const { driver, path } = session;
    const before = readFileSync(path, "utf8");
    await menuNavigate(driver, "/planner");
    await pollUntil(
      () => boardCardFooters(driver),
      (f) => f.length >= 4 && f[0].name === "Want Versus Need",
    );
    assert.equal(await driver.executeScript("return window.__qmNoReload === true"), true, "the page was not reloaded");
    const titles = await driver.executeScript(`return [...document.querySelectorAll(".qm-card-title")].map((e) => e.value)`);
    assert.deepEqual(titles.slice(0, 4), ["The inheritance", "What the town says", "The cost of the key", "Low tide"]);
    assert.equal((await driver.findElements(By.css(".qm-unsaved"))).length, 0, "nothing waits to be saved");
    assert.equal(readFileSync(path, "utf8"), before, "the file is as it was");
  });

  it("keeps both hearts across a restart", async () => {
    const { app, dirs } = session;
    await app.quit({ keepDirs: true });
    running.splice(running.indexOf(app), 1);
    const again = await launchApp({ dirs });
    running.push(again);
    const { driver } = again;
    await menuNavigate(driver, "/sea/surface");
    await waitForPage(driver, "sea");
    await elements(driver, ".qm-ptile", "the Surface's cards");
    const hearted = await driver.executeScript(
      `return [...document.querySelectorAll(".qm-ptile")].filter((t) => t.querySelector(".qm-fav-heart")?.getAttribute("aria-pressed") === "true").map((t) => t.querySelector(".qm-ptile-title").textContent)`,
    );
    assert.deepEqual(hearted, [session.psychTitle]);
    await menuNavigate(driver, "/favourites");
    await waitForPage(driver, "favourites");
    const group = (await elements(driver, ".qm-fav-group", "the Favourites groups"))[0];
    assert.match(await driver.executeScript("return arguments[0].textContent", group), /Want Versus Need/);
  });
});
