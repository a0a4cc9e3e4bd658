// The Clinic, the Index and the Story Dazed as a writer meets them: a story
// problem's prescription opened to a technique, a search of the Index over
// both kinds of card, a stage narrowed by what the scene needs, and
// Techniques on the starter bar greeting the writer with one wave.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { elements, libraryProject, menuNavigate, waitForPage } from "../lib/library.mjs";
import { waitFor } from "../lib/wait.mjs";

const running = [];
after(async () => {
  for (const app of running.splice(0)) await app.quit();
});

const text = (driver, css) => driver.executeScript(`return document.querySelector(arguments[0])?.textContent ?? null`, css);
const texts = (driver, css) => driver.executeScript(`return [...document.querySelectorAll(arguments[0])].map((e) => e.textContent)`, css);
const buttonNamed = (driver, label) =>
  waitFor(`the button "${label}"`, async () => {
    for (const b of await driver.findElements(By.css("button"))) if ((await b.getText()).includes(label)) return b;
    return null;
  });

describe("the Clinic, the Index and the Story Dazed", () => {
  let session;

  it("goes from a Clinic problem to its prescription and a technique's modal", async () => {
    session = await launchWithProject(running, libraryProject(), "The Salt House.qlmr");
    const { driver } = session;
    await waitFor("the board's cards", async () => (await driver.findElements(By.css(".qm-type-open"))).length >= 3);
    await menuNavigate(driver, "/clinic");
    await waitForPage(driver, "clinic");
    const headings = await waitFor("the Clinic's groups", async () => {
      const h = await texts(driver, ".qm-clinic-group h3");
      return h.length > 0 ? h : null;
    });
    assert.deepEqual(headings, ["Story & Structure", "Character & Emotion", "Page & Prose"]);
    const card = (await elements(driver, ".qm-clinic-card", "a problem"))[0];
    const title = await card.findElement(By.css(".qm-clinic-card-title")).getText();
    await card.click();
    await waitFor("the prescription", async () => (await text(driver, ".qm-clinic-rx h2")) === title);
    assert.match((await text(driver, ".qm-count-line")) ?? "", /^\d+ techniques? prescribed$/);
    const tile = (await elements(driver, ".qm-clinic-page .qm-lib-tile", "a prescribed technique"))[0];
    const name = await tile.getAttribute("aria-label");
    await tile.click();
    await waitFor("the technique's modal", async () => (await text(driver, ".qm-lib-modal .qm-full-title")) === name);
    await driver.executeScript(`document.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }))`);
    await waitFor("the modal to close", async () => (await driver.findElements(By.css(".qm-lib-modal"))).length === 0);
  });

  it("searches the Index over techniques and psychology cards", async () => {
    const { driver } = session;
    await menuNavigate(driver, "/archive");
    await waitForPage(driver, "archive");
    const search = (await elements(driver, ".qm-index-search input", "the Index's search"))[0];
    await search.sendKeys("wound");
    await waitFor("the search's summary", async () => /matching "wound"$/.test((await text(driver, ".qm-count-line")) ?? ""));
    const names = await texts(driver, ".qm-index-section .qm-lib-tile-title");
    assert.ok(names.includes("The Founding Wound"), `the search finds the technique (${names})`);
    const sections = await texts(driver, ".qm-index-section > h3");
    assert.ok(sections[0]?.startsWith("Techniques · "), `a techniques section first (${sections})`);
  });

  it("narrows a stage by a goal of Solutions, and widens it with a second", async () => {
    const { driver } = session;
    await menuNavigate(driver, "/quillmere/development");
    await waitForPage(driver, "stage");
    await elements(driver, ".qm-stage-page .qm-lib-tile", "the stage's techniques");
    assert.equal(await text(driver, ".qm-stage-summary .qm-count-line"), "10 techniques");
    await (await buttonNamed(driver, "Solutions")).click();
    await (await buttonNamed(driver, "Plant seeds for later payoffs")).click();
    await waitFor("the narrowed list", async () => (await text(driver, ".qm-stage-summary .qm-count-line")) === "2 techniques · Solutions");
    assert.deepEqual(await texts(driver, ".qm-stage-page .qm-lib-tile-title"), ["Rule of Cost", "Lived-In Detail"]);
    await (await buttonNamed(driver, "Establish the central question")).click();
    await waitFor("the widened list", async () => (await text(driver, ".qm-stage-summary .qm-count-line")) === "4 techniques · Solutions");
    await (await buttonNamed(driver, "Solutions")).click();
    await waitFor("the goals cleared", async () => (await text(driver, ".qm-stage-summary .qm-count-line")) === "10 techniques");
  });

  it("plays the wave once when Techniques on the starter bar opens the Development stage", async () => {
    const { driver } = session;
    await menuNavigate(driver, "/planner");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-tb-starter"))).length > 0);
    await driver.findElement(By.css(".qm-tb-starter")).click();
    const techniques = await waitFor("Techniques on the starter bar", async () => {
      for (const b of await driver.findElements(By.css(".qm-starter button"))) if ((await b.getText()) === "Techniques") return b;
      return null;
    });
    assert.equal(await techniques.isEnabled(), true);
    await techniques.click();
    await waitForPage(driver, "stage");
    assert.equal(await driver.executeScript("return location.pathname"), "/quillmere/development");
    const waving = await waitFor("the wave", async () => {
      const n = await driver.executeScript(`return document.querySelectorAll(".qm-dazed-link.is-waving").length`);
      return n > 0 ? n : null;
    });
    assert.equal(waving, 8);
    assert.equal(await driver.executeScript(`return sessionStorage.getItem("dazed-play-wave")`), null, "the flag is taken");
    await driver.executeScript("location.reload()");
    await waitForPage(driver, "stage");
    await elements(driver, ".qm-dazed-link", "the Dazed's links");
    assert.equal(await driver.executeScript(`return document.querySelectorAll(".qm-dazed-link.is-waving").length`), 0, "no wave after a reload");
  });
});
