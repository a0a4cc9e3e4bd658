import { strict as assert } from "node:assert";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { pollUntil, waitFor } from "../lib/wait.mjs";

// Opens the Settings dialog with Ctrl+Comma (the menu's accelerator) and
// waits until it shows.
async function openSettings(app, wid) {
  await waitFor("the planner page", () => app.driver.findElements(By.css(".qm-planner")).then((l) => l.length > 0));
  await pressKeys(wid, "ctrl+comma");
  const [sheet] = await waitFor("the Settings dialog", () => app.driver.findElements(By.css(".qm-settings-sheet")));
  return sheet;
}

async function chooseTab(app, id) {
  await (await app.driver.findElement(By.css(`[data-settings-tab="${id}"]`))).click();
  await waitFor(`the ${id} tab`, () => app.driver.findElements(By.css(`[data-settings-panel="${id}"]`)).then((l) => l.length > 0));
}

// Clicks a control of a shortcut's row, scrolled to the middle of the list
// first so the footer never covers it.
async function clickRow(app, key, part = "chord") {
  const el = await app.driver.findElement(By.css(`[data-shortcut="${key}"] .qm-shortcuts-${part}`));
  await app.driver.executeScript("arguments[0].scrollIntoView({ block: 'center' })", el);
  await el.click();
}

function themeClass(app) {
  return app.driver.executeScript("return document.documentElement.classList.contains('theme-obsidian')");
}

function settingsFile(dirs) {
  const path = join(dirs.appData, "qm-settings-v1.json");
  return existsSync(path) ? JSON.parse(readFileSync(path, "utf8")) : null;
}

// Records the menu events the shell dispatches on the page.
async function recordMenuEvents(app) {
  await app.driver.executeScript(`
    window.__qmEvents = [];
    const dispatch = window.dispatchEvent.bind(window);
    window.dispatchEvent = (e) => {
      if (e instanceof CustomEvent && e.type.startsWith("host-") && e.type !== "host-menu-command") window.__qmEvents.push([e.type, e.detail]);
      return dispatch(e);
    };`);
}

describe("the Settings dialog", () => {
  it("keeps a dark theme chosen in Settings after a restart", async () => {
    const dirs = makeDirs();
    let app = await launchApp({ dirs });
    try {
      let wid = (await mainWindow(app.dirs)).id;
      await openSettings(app, wid);
      await chooseTab(app, "appearance");
      await (await app.driver.findElement(By.xpath("//button[@role='radio'][normalize-space()='Dark']"))).click();
      assert.equal(await pollUntil(() => themeClass(app), Boolean), true);
      const file = await pollUntil(
        () => settingsFile(dirs),
        (f) => f?.appearance?.themeMode === "obsidian",
      );
      assert.equal(file?.appearance?.themeMode, "obsidian");

      await app.quit({ keepDirs: true });
      app = await launchApp({ dirs });
      wid = (await mainWindow(app.dirs)).id;
      assert.equal(await pollUntil(() => themeClass(app), Boolean), true);
      // The dialog opens on General again, and its theme choice still reads Dark.
      await openSettings(app, wid);
      await chooseTab(app, "appearance");
      const dark = await app.driver.findElement(By.xpath("//button[@role='radio'][normalize-space()='Dark']"));
      assert.equal(await dark.getAttribute("aria-checked"), "true");
    } finally {
      await app.quit();
    }
  });

  it("records a shortcut that the menu then answers, and refuses a reserved or taken one", async () => {
    const app = await launchApp();
    try {
      const wid = (await mainWindow(app.dirs)).id;
      await openSettings(app, wid);
      await chooseTab(app, "shortcuts");
      const chordOf = (key) => app.driver.findElement(By.css(`[data-shortcut="${key}"] .qm-shortcuts-chord`));
      await waitFor("the shortcuts", () =>
        chordOf("nav_index")
          .then((b) => b.getText())
          .then((t) => t === "⌘4"),
      );

      // A reserved chord is refused on its row.
      await clickRow(app, "view_sq");
      await waitFor("recording", async () => (await (await chordOf("view_sq")).getText()) === "Press keys…");
      await pressKeys(wid, "ctrl+s");
      const error = await waitFor("the row's error", () =>
        app.driver.findElements(By.css('[data-shortcut="view_sq"] .qm-shortcuts-error')).then((l) => l[0]?.getText()),
      );
      assert.equal(error, "Reserved by macOS or Quillmere");

      // A chord an enabled menu item answers is recorded, not run: the
      // menu holds its keys while a row records, so the page stays here.
      await clickRow(app, "view_sq");
      await waitFor("recording", async () => (await (await chordOf("view_sq")).getText()) === "Press keys…");
      await pressKeys(wid, "ctrl+4");
      const taken = await pollUntil(
        () => app.driver.findElements(By.css('[data-shortcut="view_sq"] .qm-shortcuts-error')).then((l) => l[0]?.getText()),
        (t) => t === "Already used by Index",
      );
      assert.equal(taken, "Already used by Index");
      assert.equal((await app.driver.findElements(By.css(".qm-settings-sheet"))).length, 1);

      // A free chord is recorded and saved.
      await clickRow(app, "nav_index");
      await waitFor("recording", async () => (await (await chordOf("nav_index")).getText()) === "Press keys…");
      await pressKeys(wid, "ctrl+alt+j");
      assert.equal(
        await pollUntil(
          () => chordOf("nav_index").then((b) => b.getText()),
          (t) => t === "⌘⌥J",
        ),
        "⌘⌥J",
      );
      // The reserved chord's error still holds Save back; clearing it lets the draft be saved.
      const save = await app.driver.findElement(By.xpath("//button[normalize-space()='Save']"));
      assert.equal(await save.isEnabled(), false);
      await clickRow(app, "view_sq");
      await pressKeys(wid, "Escape");
      await clickRow(app, "view_kn", "clear");
      await pollUntil(() => save.isEnabled(), Boolean, 2000);
      // The error on Story Questions stays until that row is recorded or cleared.
      assert.equal(await save.isEnabled(), false);
      await clickRow(app, "view_sq");
      await pressKeys(wid, "ctrl+alt+g");
      await waitFor("Save offered", () => save.isEnabled());
      await save.click();
      await waitFor("Saved", () => app.driver.findElements(By.css(".qm-shortcuts-saved")).then((l) => l.length > 0));
      const file = JSON.parse(readFileSync(join(app.dirs.appConfig, "shortcuts.json"), "utf8"));
      assert.equal(file.nav_index, "CmdOrCtrl+Alt+J");
      assert.equal(file.view_sq, "CmdOrCtrl+Alt+G");
      assert.equal(file.view_kn, null);

      // Closed, the new chord goes to the menu's Index item.
      await pressKeys(wid, "Escape");
      await waitFor("the dialog closed", () => app.driver.findElements(By.css(".qm-settings-sheet")).then((l) => l.length === 0));
      await recordMenuEvents(app);
      await pressKeys(wid, "ctrl+alt+j");
      const events = await pollUntil(
        () => app.driver.executeScript("return window.__qmEvents.slice()"),
        (e) => e.length > 0,
        5000,
      );
      assert.deepEqual(events, [["host-navigate", "/archive"]]);
    } finally {
      await app.quit();
    }
  });
});
