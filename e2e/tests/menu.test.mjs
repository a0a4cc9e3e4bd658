import { strict as assert } from "node:assert";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { capture, difference, isRunning, mainWindow, pressKeys, typeText } from "../lib/keys.mjs";
import { captureViewMenu } from "../lib/menus.mjs";
import { pollUntil, waitFor } from "../lib/wait.mjs";

// Records, in order, every menu event the shell dispatches on the page
// (whatever its name, so an unexpected one shows too), and every chord that
// reached the page as a key press: one that no menu item took goes on to it.
async function recordEvents(app) {
  await app.driver.executeScript(`
    if (!window.__qmEvents) {
      window.__qmEvents = [];
      window.__qmPageKeys = [];
      const dispatch = window.dispatchEvent.bind(window);
      window.dispatchEvent = (e) => {
        if (e instanceof CustomEvent && /^(host-|whats-new-open$)/.test(e.type))
          window.__qmEvents.push([e.type, e.detail]);
        return dispatch(e);
      };
      window.addEventListener("keydown", (e) => {
        window.__qmPageKeys.push([e.ctrlKey && "ctrl", e.altKey && "alt", e.shiftKey && "shift", e.key.toLowerCase()].filter(Boolean).join("+"));
      }, true);
    }`);
}

async function takeEvents(app) {
  return app.driver.executeScript("return window.__qmEvents.splice(0)");
}

/**
 * The menu events that arrive until there are `count` of them and `also`
 * holds, or all that came when the wait ran out: the caller's assertion
 * judges them.
 */
async function eventsAfter(app, count, also = async () => true) {
  const events = [];
  await pollUntil(
    async () => events.push(...(await takeEvents(app))),
    async () => events.length >= count && (await also()),
    5000,
  );
  return events;
}

/**
 * Waits until `chord` has reached the page as a key press, which shows that
 * no menu item took it; the record of the page's key presses starts afresh.
 */
async function reachesPage(app, chord) {
  await waitFor(`${chord} to reach the page`, () =>
    app.driver.executeScript(
      `const keys = window.__qmPageKeys;
       const got = keys.includes(arguments[0]);
       if (got) keys.length = 0;
       return got;`,
      chord,
    ),
  );
}

describe("native menu", () => {
  let app;
  let wid;
  before(async () => {
    app = await launchApp();
    wid = (await mainWindow(app.dirs)).id;
    await recordEvents(app);
  });
  after(async () => {
    await app?.quit();
  });

  it("sits above the page and its application menu answers the keyboard", async () => {
    const geometry = execFileSync("xdotool", ["getwindowgeometry", wid], { encoding: "utf8" });
    const windowHeight = Number(/Geometry: \d+x(\d+)/.exec(geometry)[1]);
    const pageHeight = await app.driver.executeScript("return window.innerHeight");
    assert.ok(windowHeight - pageHeight >= 15 && windowHeight - pageHeight <= 60, `${windowHeight} / ${pageHeight}`);

    // About, then Settings… (separators are skipped).
    await pressKeys(wid, "F10", "Down", "Down", "Return");
    assert.deepEqual(await eventsAfter(app, 2), [
      ["host-menu-command", null],
      ["host-open-settings", null],
    ]);
  });

  it("delivers an accelerator as the announcement and then the item's event", async () => {
    await pressKeys(wid, "ctrl+s");
    // Once the chord has gone on to the page, no menu event can follow from it.
    await reachesPage(app, "ctrl+s");
    assert.deepEqual(await takeEvents(app), [], "Save is disabled until a project is open");

    assert.deepEqual(await app.call("set_planner_menu_active", { active: true }), { ok: true, value: null });
    assert.deepEqual(await app.call("set_project_menu_open", { open: true }), { ok: true, value: null });
    await pressKeys(wid, "ctrl+s");
    assert.deepEqual(await eventsAfter(app, 2), [
      ["host-menu-command", null],
      ["host-file-save", null],
    ]);

    // Away from the planner, New Project leads back to it.
    await app.call("set_planner_menu_active", { active: false });
    await pressKeys(wid, "ctrl+s", "ctrl+alt+n");
    await reachesPage(app, "ctrl+s");
    assert.deepEqual(await eventsAfter(app, 2), [
      ["host-menu-command", null],
      ["host-navigate", "/planner"],
    ]);
  });

  it("leaves the editing keys to a focused text field and undoes there", async () => {
    await app.driver.executeScript(`
      const input = document.createElement("input");
      input.id = "qm-test-field";
      document.body.appendChild(input);
      input.focus();`);
    typeText(wid, "abc");
    const field = () => app.driver.executeScript("return document.getElementById('qm-test-field').value");
    assert.equal(await pollUntil(field, (v) => v === "abc"), "abc");
    const steps = [
      // Undo is the menu's item: it announces itself and undoes in place.
      { keys: ["ctrl+z"], value: "", events: [["host-menu-command", null]] },
      { keys: ["ctrl+shift+z"], value: "abc", events: [] },
      { keys: ["ctrl+a", "ctrl+x"], value: "", events: [] },
      { keys: ["ctrl+v"], value: "abc", events: [] },
      { keys: ["BackSpace", "Left", "x"], value: "axb", events: [] },
    ];
    // The field's new value shows the keys were handled; by then any event they sent has arrived.
    for (const step of steps) {
      await pressKeys(wid, ...step.keys);
      const events = await eventsAfter(app, step.events.length, async () => (await field()) === step.value);
      assert.equal(await field(), step.value, step.keys.join(" "));
      assert.deepEqual(events, step.events, step.keys.join(" "));
    }

    // Without a text field, Undo is the board's.
    await app.driver.executeScript("document.getElementById('qm-test-field').remove()");
    await pressKeys(wid, "ctrl+z");
    assert.deepEqual(await eventsAfter(app, 2), [
      ["host-menu-command", null],
      ["host-edit-undo", null],
    ]);
  });

  it("moves a check mark when the interface says so", async () => {
    await app.call("set_chapter_view_menu", { arcBand: true });
    const checked = await captureViewMenu(wid);
    const again = await captureViewMenu(wid);
    assert.equal(difference(checked, again).count, 0, "the same state draws the same menu");

    await app.call("set_chapter_view_menu", { arcBand: false });
    const unchecked = await captureViewMenu(wid);
    const changed = difference(checked, unchecked);
    assert.ok(changed.count > 0, "the mark is gone");
    assert.ok(changed.width <= 24 && changed.height <= 24, `only the mark changed: ${JSON.stringify(changed)}`);
    assert.deepEqual(await takeEvents(app), [], "a menu-state command sends nothing back");
  });

  it("opens an Open Recent item with its exact path", async () => {
    const odd = join(app.dirs.home, `My "Best" \\ Novel & Co.qlmr`);
    // On the Welcome screen: the project items stay disabled, so File's
    // selectable items are New Project, Open… and Open Recent.
    await app.call("set_project_menu_open", { open: false });
    await app.call("set_planner_menu_active", { active: true });
    const answer = await app.call("set_recent_menu", {
      entries: [{ path: join(app.dirs.home, "Gone.qlmr"), label: "Gone", available: false }, [odd, 'My "Best" \\ Novel & Co', true]],
    });
    assert.deepEqual(answer, { ok: true, value: null });
    // Open Recent's first selectable item is the second entry.
    await pressKeys(wid, "F10", "Right", "Down", "Down", "Down", "Right", "Return");
    assert.deepEqual(await eventsAfter(app, 2), [
      ["host-menu-command", null],
      ["host-open-recent", odd],
    ]);

    const bad = await app.call("set_recent_menu", { entries: [[odd, "Two"]] });
    assert.equal(bad.ok, false);
    assert.match(bad.error, /struct RecentMenuEntry/);
  });
});

describe("shortcuts", () => {
  it("rebinds an accelerator at once and keeps it after a restart", async () => {
    const dirs = makeDirs();
    let app = await launchApp({ dirs });
    try {
      let wid = (await mainWindow(app.dirs)).id;
      await recordEvents(app);
      await pressKeys(wid, "ctrl+4");
      assert.deepEqual(await eventsAfter(app, 2), [
        ["host-menu-command", null],
        ["host-navigate", "/archive"],
      ]);

      const saved = await app.call("save_shortcuts", { config: { nav_index: "CmdOrCtrl+Alt+J" } });
      assert.deepEqual(saved, { ok: true, value: null });
      const file = JSON.parse(readFileSync(join(dirs.appConfig, "shortcuts.json"), "utf8"));
      assert.equal(Object.keys(file).length, 48);
      assert.equal(Object.keys(file)[0], "version");
      assert.equal(file.nav_index, "CmdOrCtrl+Alt+J");

      await pressKeys(wid, "ctrl+4", "ctrl+alt+j");
      await reachesPage(app, "ctrl+4");
      assert.deepEqual(await eventsAfter(app, 2), [
        ["host-menu-command", null],
        ["host-navigate", "/archive"],
      ]);

      await app.quit({ keepDirs: true });
      app = await launchApp({ dirs });
      wid = (await mainWindow(app.dirs)).id;
      await recordEvents(app);
      const got = await app.call("get_shortcuts");
      assert.equal(got.value.nav_index, "CmdOrCtrl+Alt+J");
      await pressKeys(wid, "ctrl+4", "ctrl+alt+j");
      await reachesPage(app, "ctrl+4");
      assert.deepEqual(await eventsAfter(app, 2), [
        ["host-menu-command", null],
        ["host-navigate", "/archive"],
      ]);

      const reset = await app.call("reset_shortcuts");
      assert.equal(reset.value.nav_index, "CmdOrCtrl+4");
      assert.equal(existsSync(join(dirs.appConfig, "shortcuts.json")), false);
    } finally {
      await app.quit();
    }
  });
});

describe("launch appearance and zoom", () => {
  let app;
  let wid;
  before(async () => {
    const dirs = makeDirs();
    mkdirSync(dirs.appData, { recursive: true });
    writeFileSync(join(dirs.appData, "qm-settings-v1.json"), JSON.stringify({ appearance: { themeMode: "obsidian", zoom: 125 } }));
    app = await launchApp({ dirs });
    wid = (await mainWindow(app.dirs)).id;
  });
  after(async () => {
    await app?.quit();
  });

  it("shows the dark theme and background from the first paint", async () => {
    // The shell paints the window and web view in the dark background before
    // the page loads; the page's own dark look uses the same colour, so an
    // empty corner of the window shows it either way. Until the window's
    // first frame reaches the screen, the capture shows the black root window.
    // On a busy machine a frame of the web view's own dark ground can come
    // before the page's; every frame must be dark until the page's colour shows.
    const black = (p) => p.every((c) => c === 0);
    const corner = (s) => s.pixel(s.width - 4, s.height - 4);
    const shot = await pollUntil(
      () => capture(wid),
      (s) => {
        if (black(corner(s)) || black(s.pixel(10, 10))) return false;
        assert.ok(Math.max(...corner(s)) < 80, `a light frame before the dark look: ${corner(s)}`);
        return corner(s).join() === "41,44,51";
      },
    );
    assert.deepEqual(corner(shot), [41, 44, 51]);
    // The menu bar is drawn in the desktop theme's dark variant: light
    // titles on a dark bar.
    let sum = 0;
    let brightest = 0;
    let n = 0;
    for (let y = 2; y < 18; y++)
      for (let x = 0; x < 600; x++) {
        const [r, g, b] = shot.pixel(x, y);
        const v = (r + g + b) / 3;
        sum += v;
        brightest = Math.max(brightest, v);
        n++;
      }
    assert.ok(sum / n < 110, `bar ${sum / n}`);
    assert.ok(brightest > 170, `titles ${brightest}`);
  });

  it("applies the zoom from the first load and changes it on request", async () => {
    const width = () => app.driver.executeScript("return window.innerWidth");
    const zoomed = await width();
    assert.deepEqual(await app.call("set_app_zoom", { percent: 100 }), { ok: true, value: null });
    const plain = await pollUntil(width, (w) => Math.abs(w / zoomed - 1.25) < 0.01);
    assert.ok(Math.abs(plain / zoomed - 1.25) < 0.01, `${plain} / ${zoomed}`);

    // 0 is clamped to 50 %.
    await app.call("set_app_zoom", { percent: 0 });
    const half = await pollUntil(width, (w) => Math.abs(w / plain - 2) < 0.01);
    assert.ok(Math.abs(half / plain - 2) < 0.01, `${half} / ${plain}`);
  });

  it("widens the window to a zoomed minimum width", async () => {
    await app.call("set_app_zoom", { percent: 125 });
    assert.deepEqual(await app.call("enforce_min_width", { width: 1400 }), { ok: true, value: null });
    const windowWidth = () => Number(/Geometry: (\d+)x/.exec(execFileSync("xdotool", ["getwindowgeometry", wid], { encoding: "utf8" }))[1]);
    assert.equal(await pollUntil(windowWidth, (w) => w === 1750), 1750);
  });
});

describe("quit", () => {
  it("ends the application when Quit is chosen", async () => {
    const app = await launchApp();
    try {
      const { id, pid } = await mainWindow(app.dirs);
      await pressKeys(id, "ctrl+q");
      assert.equal(
        await pollUntil(
          () => isRunning(pid),
          (running) => !running,
          5000,
        ),
        false,
        "the process has ended",
      );
    } finally {
      await app.quit();
    }
  });
});
