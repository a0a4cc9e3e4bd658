// The Motivation Matrix window as a writer uses it: opened from the menu, two
// characters' motivations joined as a clash and sent to Orphan Scenes, the
// save's stored link and new scene; Perceptions collecting a reaction that
// becomes a stack; the Dialogue view's speakers, a stranger taken as a
// character's other name and a long speech opened at its words; and a hostile
// character name shown as plain text.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { CAST, castProject } from "../lib/castProject.mjs";
import { dialogueProject } from "../lib/dialogueProject.mjs";
import { saveWithKeys } from "../lib/keys.mjs";
import { waitFor } from "../lib/wait.mjs";

const HOSTILE = "<img src=x onerror=alert(1)>";

const menuEvent = (driver, name) =>
  driver.executeScript(
    `window.dispatchEvent(new CustomEvent("host-menu-command")); window.dispatchEvent(new CustomEvent(arguments[0]));`,
    name,
  );

async function openAt(driver, event, view) {
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);
  await menuEvent(driver, event);
  await waitFor(`the window on ${view}`, async () => (await driver.findElements(By.css(`.qm-cmm[data-view="${view}"]`))).length > 0);
}

async function clickButton(driver, scope, text) {
  const el = await waitFor(
    `“${text}”`,
    async () => (await driver.findElements(By.xpath(`${scope}//button[normalize-space(.)="${text}"]`)))[0],
  );
  await driver.executeScript("arguments[0].scrollIntoView({block: 'center', inline: 'center'})", el);
  await el.click();
}

describe("the Motivation Matrix", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("joins two motivations as a clash, makes its orphan scene, and saves both", async () => {
    const { dirs, path, driver } = await launchWithProject(running, castProject(), "The Lighthouse Year.qlmr");
    await openAt(driver, "host-cmm-matrix", "matrix");

    await clickButton(driver, "//*[contains(@class,'qm-cmm-grid')]", "To keep the light burning through the winter");
    await clickButton(driver, "//*[contains(@class,'qm-cmm-grid')]", "To sell the lighthouse to the mainland company");
    await clickButton(driver, "//*[contains(@class,'qm-cmm-selection')]", "Make Connection");
    await clickButton(driver, "//*[contains(@class,'qm-cmm-new')]", "ClashDirect opposition: confrontation or avoidance");
    // The matrix tool counts the project's links.
    await waitFor(
      "the link counted on the matrix tool",
      async () =>
        (await driver.executeScript(`return document.querySelector('[data-panel-button="cmm"] .qm-tb-badge')?.textContent ?? ""`)) === "1",
    );
    await clickButton(driver, "//*[contains(@class,'qm-cmm-card-open')]", "Add to Orphan Scenes");
    await waitFor("the card to say so", async () => (await driver.findElements(By.css(".qm-cmm-card-open .qm-cmm-added"))).length > 0);

    const saved = await saveWithKeys(dirs, path);
    const [link] = saved.cmmState.links;
    assert.equal(link.linkType, "clash");
    assert.deepEqual(link.entries, [
      { char: "Ada", type: "what", entryId: "m-ada-1" },
      { char: "Bram", type: "what", entryId: "m-bram-1" },
    ]);
    assert.match(link.id, /^\d+-[0-9a-z]+$/);
    const board = saved.planners[0];
    const slot = board.titles.indexOf("Ada & Bram");
    assert.ok(slot >= 0, `the orphan scene is on the board: ${JSON.stringify(board.titles)}`);
    assert.deepEqual(board.sceneChars[slot], ["Ada", "Bram"]);
    assert.match(board.notes[slot], /Ada \(Wants\): “To keep the light burning through the winter”/);
    assert.match(board.notes[slot], /\[CMM: clash\]/);
  });

  it("opens from the toolbar's tools at their view, and closes again from the same tool", async () => {
    const { driver } = await launchWithProject(running, castProject(), "Toolbar.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);
    // The toolbar fits its tools to the window once it has measured them, so wait for the tool to stand on it.
    const tool = (id) => waitFor(`the ${id} tool`, async () => (await driver.findElements(By.css(`[data-panel-button="${id}"]`)))[0]);
    const shown = () => driver.executeScript(`return document.querySelector(".qm-cmm")?.getAttribute("data-view") ?? null`);

    await (await tool("cmm")).click();
    await waitFor("the Matrix", async () => (await shown()) === "matrix");
    // The map tool sits in the toolbar when the window is wide enough, else in More.
    if ((await driver.findElements(By.css('[data-panel-button="charMap"]'))).length > 0) {
      await (await tool("charMap")).click();
      await waitFor("the Character Map", async () => (await shown()) === "tree");
      await (await tool("charMap")).click();
    } else {
      await (await tool("cmm")).click();
    }
    await waitFor("the window to close", async () => (await shown()) === null);
    // The board is drawn again, and answers.
    assert.ok((await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);
  });

  it("collects a reaction in Perceptions and shows it as a stack once it has a kind", async () => {
    const { driver } = await launchWithProject(running, castProject(), "Perceptions.qlmr");
    await openAt(driver, "host-cmm-perceptions", "focus");
    assert.equal(await driver.findElement(By.css(".qm-cmm-focus-head h3")).getText(), "Ada · Wants · All Characters");

    const bram = "//*[contains(@class,'qm-cmm-reactor') and @data-char='Bram']";
    await clickButton(driver, bram, "+ Add");
    const field = await driver.findElement(By.xpath(`${bram}//textarea`));
    await field.sendKeys("He thinks the light is a debt he never agreed to", Key.chord(Key.CONTROL, Key.ENTER));
    await waitFor(
      "the reaction",
      async () => (await driver.findElements(By.xpath(`${bram}//button[@title='Open this reaction']`))).length > 0,
    );
    await driver.findElement(By.xpath(`${bram}//button[@title='Open this reaction']`)).click();
    await clickButton(driver, bram, "Clash");

    const stack = await waitFor("the stack", async () => (await driver.findElements(By.css(".qm-cmm-side .qm-cmm-stack")))[0]);
    const shown = await stack.getAttribute("textContent");
    assert.match(shown, /Perceptions · 1 view/);
    assert.match(shown, /Ada’s want/);
    assert.match(shown, /He thinks the light is a debt he never agreed to/);
  });

  it("reads who speaks in the Dialogue view and saves a stranger as a character's other name", async () => {
    const { dirs, path, driver } = await launchWithProject(running, dialogueProject(), "Dialogue.qlmr");
    await openAt(driver, "host-cmm-matrix", "matrix");
    await clickButton(driver, "//*[contains(@class,'qm-cmm-views')]", "Dialogue");
    const speakers = await waitFor("the speakers", async () => {
      const names = await driver.executeScript(
        `return [...document.querySelectorAll('.qm-cmm-dialogue .qm-dl-speakers button.qm-dl-name')].map((b) => b.textContent)`,
      );
      return names.length > 0 ? names : null;
    });
    for (const name of ["Ada", "Bram", "Dov", "Lune"]) assert.ok(speakers.includes(name), `${name} speaks: ${speakers}`);

    const choice = await waitFor(
      "the stranger's choice",
      async () => (await driver.findElements(By.css(`select[aria-label="Is the old man one of your cast?"]`)))[0],
    );
    await driver.executeScript("arguments[0].scrollIntoView({block: 'center'})", choice);
    await choice.findElement(By.css('option[value="Dov"]')).click();
    await clickButton(driver, "//*[contains(@class,'qm-cmm-dialogue')]", "Add to Dov");
    await waitFor(
      "the stranger gone",
      async () => (await driver.findElements(By.css(`select[aria-label="Is the old man one of your cast?"]`))).length === 0,
    );

    const saved = await saveWithKeys(dirs, path);
    assert.equal(saved.charBios.Dov["also-called"], "the old man");

    // A long speech opens its card in the writer with its own words found.
    const speech = await waitFor("a long speech", async () => (await driver.findElements(By.css(".qm-cmm-dialogue .qm-dl-speech")))[0]);
    const opening = await speech.findElement(By.css(".qm-dl-quote")).getText();
    await driver.executeScript("arguments[0].scrollIntoView({block: 'center'})", speech);
    await speech.click();
    const found = await waitFor("its words found in the writer", async () => (await driver.findElements(By.css("mark.find-hi")))[0]);
    const words = opening
      .replace(/^“|…?”.*$/g, "")
      .split(/\s+/)
      .slice(0, 2)
      .join(" ");
    assert.ok((await found.getText()).startsWith(words), `found “${await found.getText()}” for the speech “${opening}”`);
  });

  it("shows a hostile name as the characters typed, with no image made of it", async () => {
    const names = [HOSTILE, ...CAST.slice(1)];
    const { driver } = await launchWithProject(running, castProject(names), "Hostile.qlmr");
    for (const [event, view] of [
      ["host-cmm-matrix", "matrix"],
      ["host-cmm-perceptions", "focus"],
    ]) {
      await openAt(driver, event, view);
      const text = await driver.executeScript(`return document.querySelector(".qm-cmm").textContent`);
      assert.ok(text.includes(HOSTILE), `${view} shows the name as text`);
      assert.equal(await driver.executeScript(`return document.querySelectorAll(".qm-cmm img, img[src='x'], [onerror]").length`), 0);
    }
  });
});
