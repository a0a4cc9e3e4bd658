// Hover help in the real window: a toolbar control's card shows the writer's
// own shortcut and follows it when the shortcuts editor saves another, and
// its "Learn more" opens the How-to Guide at the control's step, or sends
// the open guide there.
import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { hoverCard, learnMore, pointerAway } from "../lib/hoverHelp.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { recordCommands, sentCommands } from "../lib/sentCommands.mjs";
import { pollUntil, waitFor } from "../lib/wait.mjs";
import { pacedProject } from "../lib/waveform.mjs";

const KNOWLEDGE = '[data-panel-button="kn"]';

describe("hover help", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("shows the writer's shortcut, follows a changed one, and leads into the guide", async () => {
    const { app, driver } = await launchWithProject(
      running,
      pacedProject("7b1e4c2a-9d3f-4a85-b6e0-1c2d3e4f5a61", "2a9c8e71-4b3d-4f6a-9e15-7d0c1b2a3e48"),
      "Winter.qlmr",
    );
    const wid = (await mainWindow(app.dirs)).id;
    // Wide enough for the toolbar's full row, where every panel has its own button.
    await driver.manage().window().setRect({ width: 1900, height: 1150 });
    await waitFor("the toolbar", async () => (await driver.findElements(By.css(KNOWLEDGE))).length === 1);

    const before = await hoverCard(driver, KNOWLEDGE, "Story Knowledge", "⌘⇧K");
    assert.equal(before.link, true);
    await pointerAway(driver);

    // The shortcuts editor saves another chord for the panel.
    await pressKeys(wid, "ctrl+comma");
    await waitFor("the Settings dialog", () => driver.findElements(By.css(".qm-settings-sheet")).then((l) => l.length > 0));
    await driver.findElement(By.css('[data-settings-tab="shortcuts"]')).click();
    const row = await waitFor("the Story Knowledge row", () =>
      driver.findElements(By.css('[data-shortcut="view_kn"] .qm-shortcuts-chord')).then((l) => l[0]),
    );
    await driver.executeScript("arguments[0].scrollIntoView({ block: 'center' })", row);
    await row.click();
    await waitFor("recording", async () => (await row.getText()) === "Press keys…");
    await pressKeys(wid, "ctrl+alt+y");
    await pollUntil(
      () => row.getText(),
      (t) => t === "⌘⌥Y",
    );
    await driver.findElement(By.xpath("//button[normalize-space()='Save']")).click();
    await waitFor("Saved", () => driver.findElements(By.css(".qm-shortcuts-saved")).then((l) => l.length > 0));
    await pressKeys(wid, "Escape");
    await waitFor("the dialog closed", () => driver.findElements(By.css(".qm-settings-sheet")).then((l) => l.length === 0));

    await hoverCard(driver, KNOWLEDGE, "Story Knowledge", "⌘⌥Y");

    // With no guide open, the link opens one at the step.
    await recordCommands(driver);
    assert.equal((await app.call("plugin:window|exists", { label: "guide" })).value, false);
    await learnMore(driver);
    await waitFor("the guide window", async () => (await app.call("plugin:window|exists", { label: "guide" })).value === true);
    const opened = (await sentCommands(driver)).filter((c) => c.cmd === "plugin:window|open_guide");
    assert.deepEqual(
      opened.map((c) => c.args),
      [{ target: "mystery/s04" }],
    );
    assert.equal((await driver.findElements(By.css(".qm-hh-card"))).length, 0, "choosing the link closes the card");

    // With the guide open, another card's link sends it to that card's step.
    await hoverCard(driver, ".qm-tb-wave", "Waveform");
    await learnMore(driver);
    const sent = await pollUntil(
      async () => (await sentCommands(driver)).filter((c) => c.cmd === "plugin:event|emit_to"),
      (l) => l.length > 0,
    );
    assert.deepEqual(sent[0].args, { target: "guide", event: "guide-goto", payload: "reading-waveform/s01" });
  });
});
