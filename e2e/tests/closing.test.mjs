// The main window never lets unsaved work go without asking: its close
// button and Quit ask first, and a project the desktop hands over while the
// application runs (a second start with a file) asks before it replaces it.
import { strict as assert } from "node:assert";
import { existsSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, makeDirs, secondStart } from "../lib/app.mjs";
import { cardField } from "../lib/board.mjs";
import { isRunning, mainWindow, pressKeys } from "../lib/keys.mjs";
import { pollUntil, readProject, sleep, waitFor } from "../lib/wait.mjs";

function project(name, titles) {
  const id = `board-${name.toLowerCase().replace(/\W+/g, "-")}`;
  return {
    version: 2,
    containerId: `ns-${id}`,
    planners: [
      {
        id,
        name,
        slotIds: titles.map(() => -1),
        slotUids: titles.map((_, i) => `${id}-card-${i}`),
        notes: titles.map(() => "<p>Draft.</p>"),
        titles,
        chapterTitles: ["Part One", ...titles.slice(1).map(() => null)],
      },
    ],
    activeId: id,
  };
}

function writeProject(dirs, fileName, name, titles) {
  const path = join(dirs.home, fileName);
  writeFileSync(path, JSON.stringify(project(name, titles), null, 2));
  return path;
}

function lockFiles(dirs) {
  const folder = join(dirs.appData, "Locks");
  return existsSync(folder) ? readdirSync(folder) : [];
}

function recentFirst(dirs) {
  const file = join(dirs.appData, "qm-recent-files-v1.json");
  return existsSync(file) ? JSON.parse(readFileSync(file, "utf8"))[0]?.path : undefined;
}

/** Launches on a project, waits for its board, and leaves an unsaved change in the first card's title. */
async function launchWithUnsavedEdit(running, fileName, name) {
  const dirs = makeDirs();
  const path = writeProject(dirs, fileName, name, ["The inn", "The pass"]);
  const app = await launchApp({ args: [path], dirs });
  running.push(app);
  const { driver } = app;
  const title = await cardField(driver, 0, "qm-card-title");
  await waitFor("the lock of the open project", () => lockFiles(dirs).length === 1);
  await title.sendKeys(" at dusk");
  await waitFor("the unsaved mark", async () => (await driver.findElements(By.css(".qm-unsaved"))).length === 1);
  const { id, pid } = await mainWindow(dirs);
  return { app, dirs, path, driver, wid: id, pid };
}

async function unsavedQuestion(driver) {
  return waitFor("the Unsaved Changes question", async () => {
    const texts = await driver.executeScript(`return [...document.querySelectorAll(".qm-modal")].map((m) => m.innerText)`);
    return texts.find((t) => t.includes("Unsaved Changes")) ?? null;
  });
}

/** Clicks a button of the question; the click lands just after the call returns, since it may end the window and its session. */
async function answer(driver, label) {
  const button = await driver.findElement(By.xpath(`//div[contains(@class,"qm-modal")]//button[normalize-space()="${label}"]`));
  await driver.executeScript("const b = arguments[0]; setTimeout(() => b.click(), 250);", button);
}

/** Asks the shell to close the main window the way its close button does. */
async function closeButton(app) {
  assert.deepEqual(await app.call("plugin:window|close", { label: "main" }), { ok: true, value: null });
}

async function ended(pid) {
  return (
    (await pollUntil(
      () => isRunning(pid),
      (running) => !running,
      8000,
    )) === false
  );
}

/** The engine's web processes that the application process started. */
function webProcessesOf(pid) {
  const found = [];
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "latin1");
      const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      const cmd = readFileSync(`/proc/${name}/cmdline`, "latin1");
      if (parent === pid && cmd.includes("WebKitWebProcess")) found.push(Number(name));
    } catch {
      // gone already
    }
  }
  return found;
}

describe("closing the main window", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("asks over unsaved work: Cancel keeps the window, Save & Close writes the file and ends the process", async () => {
    const { app, dirs, path, driver, pid } = await launchWithUnsavedEdit(running, "The Winter Road.qlmr", "The Winter Road");

    await closeButton(app);
    const question = await unsavedQuestion(driver);
    assert.match(question, /Your project has unsaved changes\. Save to a \.qlmr file before closing\?/);
    await answer(driver, "Cancel");
    await waitFor("the question to go", async () => (await driver.findElements(By.css(".qm-modal"))).length === 0);
    await sleep(500);
    assert.ok(isRunning(pid), "the window stays");
    assert.equal(readProject(path).planners[0].titles[0], "The inn", "nothing saved yet");

    await closeButton(app);
    await unsavedQuestion(driver);
    await answer(driver, "Save & Close");
    assert.ok(await ended(pid), "the process has ended");
    assert.equal(readProject(path).planners[0].titles[0], "The inn at dusk");
    assert.deepEqual(lockFiles(dirs), [], "the project's lock went with the window");
  });

  it("asks before Ctrl+Q quits over unsaved work, and a quit gives the lock back", async () => {
    const { driver, dirs, path, wid, pid } = await launchWithUnsavedEdit(running, "Low Water.qlmr", "Low Water");

    await pressKeys(wid, "ctrl+q");
    await unsavedQuestion(driver);
    await sleep(1500);
    assert.ok(isRunning(pid), "still running while the question waits");
    await answer(driver, "Close without Saving");
    assert.ok(await ended(pid), "the process has ended");
    assert.equal(readProject(path).planners[0].titles[0], "The inn", "the change was let go, as asked");
    assert.deepEqual(lockFiles(dirs), [], "no lock file is left behind");
  });
});

describe("a main window whose page has died", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("closes on Quit without waiting for an answer no page can give", async () => {
    const { wid, pid } = await launchWithUnsavedEdit(running, "The Ferry.qlmr", "The Ferry");
    const pages = webProcessesOf(pid);
    assert.ok(pages.length > 0, "the window's web process is found");
    for (const page of pages) process.kill(page, "SIGKILL");
    await waitFor("the web process to go", () => pages.every((p) => !isRunning(p)));
    await pressKeys(wid, "ctrl+q");
    assert.ok(await ended(pid), "the process has ended");
  });
});

describe("a project handed over while the application runs", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("opens in the running window after asking about unsaved work, and the second start exits 0", async () => {
    const { dirs, path, driver } = await launchWithUnsavedEdit(running, "The Quay.qlmr", "The Quay");
    const other = writeProject(dirs, "Été à la mer.qlmr", "Été à la mer", ["Arrival"]);

    assert.equal(await secondStart(dirs, other), 0);
    await unsavedQuestion(driver);
    await answer(driver, "Cancel");
    await sleep(500);
    assert.equal(recentFirst(dirs), path, "the first project stays open");

    assert.equal(await secondStart(dirs, other), 0);
    await unsavedQuestion(driver);
    await answer(driver, "Open without Saving");
    await waitFor("the handed-over project", () => recentFirst(dirs) === other);
    const firstTitle = await cardField(driver, 0, "qm-card-title");
    assert.equal(await firstTitle.getAttribute("value"), "Arrival");
  });
});
