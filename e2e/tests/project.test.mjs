// The open project's file, as a writer meets it: a project handed over at
// launch, saved with Ctrl+S and read back from disk; a file changed behind
// the application; a second running copy; a hostile file; and a crash in the
// middle of a stream of saves.
import { strict as assert } from "node:assert";
import { spawnSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync, statSync, utimesSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { join, relative } from "node:path";
import { after, before, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { isRunning, mainWindow, pressKeys } from "../lib/keys.mjs";
import { filesUnder, saveFinished, sleep, waitFor } from "../lib/wait.mjs";

/** Every top-level key of a project file, in the order the application writes them. */
const WRITER_ORDER = [
  "version", "containerId", "savedAt", "planners", "activeId", "charProfiles", "charNotes", "locationProfiles",
  "charColors", "storyQuestions", "plantPayoffs", "cmmState", "charRelTree", "charPhotos", "charRefPhotos", "objects",
  "slotPhotos", "stackPhotos", "beatSnapshots", "beatVersions", "customTemplates", "chapterActMap", "slotActTags",
  "stackActTags", "storyDateZones", "storyDays", "sdtManual", "arcGroups", "savedBy", "features", "locationMap",
  "knowledgeItems", "charBios", "charFacts", "charBackstory", "extraChars", "extraLocations", "transit", "trackOrder",
  "charOrder", "charPillOrder", "writingRecord", "trackWritingRecord", "lineSheet", "writingFont", "savedViews",
  "defaultViewId", "exportSnapshots", "stemPresets", "stemStudio", "sharedCopy", "collaborator", "baseSnapshot",
];

function board(id, name, scenes) {
  return {
    id,
    name,
    slotIds: scenes.map(() => -1),
    slotUids: scenes.map((_, i) => `${id}-card-${i}`),
    notes: scenes.map((s) => `<p>${s}</p>`),
    titles: scenes.map((_, i) => `Scene ${i + 1}`),
    chapterTitles: ["Part One", ...scenes.slice(1).map(() => null)],
  };
}

/** A project written the way a writer's file looks, not by the application. */
function fixture(extra = {}) {
  return {
    version: 2,
    containerId: "5b0c8f0e-6c1b-4d57-9a43-1f3f5d0c2a11",
    savedAt: "2023-11-02T08:15:00.000Z",
    planners: [
      board("7d4e2c10-0b8a-4f4e-8d53-3c2a9e1f6b70", "The Winter Road", ["Snow on the pass.", "The inn at dusk.", "A knock at night."]),
      board("1f9b3a52-5e6d-4c1a-b2f7-6a8d0e4c3b21", "Backstory", ["Her mother's letters."]),
    ],
    activeId: "7d4e2c10-0b8a-4f4e-8d53-3c2a9e1f6b70",
    charNotes: { Mara: "Keeps the letters in her coat." },
    charColors: { Mara: "#3d5a80" },
    storyQuestions: [
      {
        id: "sq-1698912900000-ab12",
        question: "Who knocks?",
        raisedAt: 2,
        cardUid: "7d4e2c10-0b8a-4f4e-8d53-3c2a9e1f6b70-card-2",
        boardId: "7d4e2c10-0b8a-4f4e-8d53-3c2a9e1f6b70",
        stageBoardIds: null,
        stages: [],
        answeredAt: 0,
        endCardUid: "1f9b3a52-5e6d-4c1a-b2f7-6a8d0e4c3b21-card-0",
        endBoardId: "1f9b3a52-5e6d-4c1a-b2f7-6a8d0e4c3b21",
        answeredStackIdx: null,
      },
    ],
    storyDays: { "7d4e2c10-0b8a-4f4e-8d53-3c2a9e1f6b70-card-0": { day: 1 } },
    customTemplates: [{ id: "ct-1698912900000-x1y2", name: "Three knocks" }],
    extraChars: ["The innkeeper"],
    savedBy: "1.11.7",
    features: [],
    ...extra,
  };
}

function backupsOf(dirs) {
  return filesUnder(join(dirs.appData, "Backups")).map((p) => ({ path: p, text: readFileSync(p, "utf8") }));
}

function recentPaths(dirs) {
  const file = join(dirs.appData, "qm-recent-files-v1.json");
  return existsSync(file) ? JSON.parse(readFileSync(file, "utf8")).map((e) => e.path) : [];
}

/** Waits until the project at `path` is open in the application (it is first in the recent files). */
function opened(dirs, path) {
  return waitFor(`${path} to open`, () => recentPaths(dirs)[0] === path);
}

function lockFiles(dirs) {
  const folder = join(dirs.appData, "Locks");
  return existsSync(folder) ? readdirSync(folder).map((f) => JSON.parse(readFileSync(join(folder, f), "utf8"))) : [];
}

/** The menu's project items are enabled by the planner page once it shows a project; until it does, the test does. */
async function enableProjectMenu(app) {
  await app.call("set_planner_menu_active", { active: true });
  await app.call("set_project_menu_open", { open: true });
}

async function modalTexts(app) {
  return app.driver.executeScript(`return [...document.querySelectorAll(".qm-modal")].map((m) => m.innerText)`);
}

describe("the open project's file", () => {
  let dirs;
  let app;
  let path;
  let wid;
  let fixtureText;

  before(async () => {
    dirs = makeDirs();
    path = join(dirs.home, "The Winter Road.qlmr");
    fixtureText = JSON.stringify(fixture(), null, 2);
    writeFileSync(path, fixtureText);
    app = await launchApp({ args: [path], dirs });
    wid = (await mainWindow(dirs)).id;
    await opened(dirs, path);
    await enableProjectMenu(app);
  });

  // The second copy shared these folders; quitting waits for its helpers and the first copy's to go before they are removed.
  after(async () => {
    await app?.quit();
  });

  it("saves a project handed over at launch with Ctrl+S, keeping everything in the file", async () => {
    await pressKeys(wid, "ctrl+s");
    const text = await waitFor("the save", () => {
      const t = readFileSync(path, "utf8");
      return t !== fixtureText && t;
    });
    const saved = JSON.parse(text);
    assert.ok(text.startsWith('{\n  "version": 2,\n  "containerId": '), "two-space indent, version first");
    assert.ok(!text.endsWith("\n"));
    const keys = Object.keys(saved);
    assert.deepEqual(keys, WRITER_ORDER.filter((k) => keys.includes(k)), "keys in writer order");
    assert.ok(Date.parse(saved.savedAt) > Date.parse("2023-11-02T08:15:00.000Z"), "savedAt is new");
    assert.equal(saved.savedBy, "1.11.7");

    const original = fixture();
    assert.equal(saved.containerId, original.containerId);
    assert.equal(saved.activeId, original.activeId);
    for (let b = 0; b < original.planners.length; b++) {
      const want = original.planners[b];
      const got = saved.planners[b];
      assert.equal(got.id, want.id);
      assert.equal(got.name, want.name);
      assert.deepEqual(got.notes.slice(0, want.notes.length), want.notes);
      assert.deepEqual(got.titles.slice(0, want.titles.length), want.titles);
      assert.deepEqual(got.slotUids.slice(0, want.slotUids.length), want.slotUids);
      assert.deepEqual(got.slotIds.slice(0, want.slotIds.length), want.slotIds);
    }
    for (const key of ["charNotes", "charColors", "storyDays", "extraChars"]) {
      assert.deepEqual(saved[key], original[key], key);
    }
    // A custom template comes back whole, with the members its record gives every template filled in.
    assert.deepEqual(
      saved.customTemplates.map((t) => ({ ...t, ...original.customTemplates.find((o) => o.id === t.id) })),
      saved.customTemplates,
      "customTemplates",
    );
    assert.deepEqual(
      saved.customTemplates.map((t) => t.id),
      original.customTemplates.map((t) => t.id),
    );
    assert.deepEqual(
      {
        raisedAt: saved.storyQuestions[0].raisedAt,
        cardUid: saved.storyQuestions[0].cardUid,
        boardId: saved.storyQuestions[0].boardId,
        endCardUid: saved.storyQuestions[0].endCardUid,
        endBoardId: saved.storyQuestions[0].endBoardId,
      },
      {
        raisedAt: 2,
        cardUid: original.storyQuestions[0].cardUid,
        boardId: original.storyQuestions[0].boardId,
        endCardUid: original.storyQuestions[0].endCardUid,
        endBoardId: original.storyQuestions[0].endBoardId,
      },
    );

    // The file as it was before the save, and the save itself, are both in Backups.
    const backups = await waitFor("the backups", () => {
      const list = backupsOf(dirs);
      return list.some((b) => b.text === fixtureText) && list.some((b) => b.text === text) && list;
    });
    assert.ok(backups.every((b) => b.path.startsWith(join(dirs.appData, "Backups"))));
  });

  it("notices a change made behind its back before the next save, and keeps that version", async () => {
    const theirs = JSON.parse(readFileSync(path, "utf8"));
    theirs.planners[0].notes[0] = "<p>Rewritten on the other computer.</p>";
    theirs.savedAt = "2024-01-05T12:00:00.000Z";
    const theirText = JSON.stringify(theirs, null, 2);
    writeFileSync(path, theirText);
    const later = new Date(Date.now() + 5000);
    utimesSync(path, later, later);

    await pressKeys(wid, "ctrl+s");
    const [dialog] = await waitFor("the arrival dialog", async () => {
      const texts = await modalTexts(app);
      return texts.length > 0 && texts;
    });
    assert.match(dialog, /This file changed while you had it open/);
    assert.match(dialog, /The Winter Road\.qlmr/);
    assert.match(dialog, /Keep mine and save/);
    // The dialog shows once the save is withheld and the arrived version kept.
    assert.equal(readFileSync(path, "utf8"), theirText, "nothing was saved over it");
    assert.ok(backupsOf(dirs).some((b) => b.text === theirText), "the arrived version is in Backups");

    await app.driver.findElement(By.xpath("//button[normalize-space()='Keep mine and save']")).click();
    const mine = await waitFor("our save", () => {
      const t = readFileSync(path, "utf8");
      return t !== theirText && JSON.parse(t);
    });
    assert.equal(mine.planners[0].notes[0], "<p>Snow on the pass.</p>");
    assert.deepEqual(await modalTexts(app), []);
  });

  it("refuses a second running copy the lock of the same file", async () => {
    const holder = lockFiles(dirs);
    assert.equal(holder.length, 1);
    assert.equal(holder[0].project, path);
    const second = await launchApp({ args: [path], dirs });
    try {
      const [dialog] = await waitFor("the lock dialog", async () => {
        const texts = await modalTexts(second);
        return texts.some((t) => t.includes("Already open elsewhere")) && texts;
      });
      assert.match(
        dialog,
        /The Winter Road\.qlmr is open in another copy of Quillmere on this Mac\. If both copies save it, whichever saves last wins and the other's work is lost\./,
      );
      assert.match(dialog, /Work on a separate copy/);
      assert.match(dialog, /Close this project/);
      assert.deepEqual(lockFiles(dirs).map((l) => l.pid), [holder[0].pid], "the first copy keeps its lock");
    } finally {
      await second.quit({ keepDirs: true });
    }
  });
});

describe("a hostile project file", () => {
  let dirs;
  let app;
  let server;
  let hits = 0;

  before(async () => {
    server = createServer((req, res) => {
      hits++;
      res.writeHead(404).end();
    });
    await new Promise((r) => server.listen(0, "127.0.0.1", r));
  });

  after(async () => {
    await app?.quit();
    server?.close();
  });

  it("opens and saves without writing outside the data folder, running a script or fetching a picture", async () => {
    const remote = `http://127.0.0.1:${server.address().port}/pixel.png`;
    dirs = makeDirs();
    const path = join(dirs.home, "Hostile.qlmr");
    const evil = [
      `<p onclick="window.__pwned=1">Click</p><script>window.__pwned=2</script>`,
      `<p><img src="${remote}" onerror="window.__pwned=3">Picture</p>`,
      `<p style="background:url(${remote})"><span data-beat-id="../../../beats"></span>Styled</p>`,
    ];
    const hostile = fixture({
      containerId: "../../../../tmp/qm-evil",
      planners: [{ ...board("../../../qm-evil-board", "Trap", ["a", "b", "c"]), notes: evil, slotUids: ["../x", "a/b", "..\u0000"] }],
      activeId: "../../../qm-evil-board",
      beatVersions: { "../../qm-evil-beat": [{ html: "<p>x</p>" }] },
      customTemplates: [{ id: "../../qm-evil-template", name: "T" }],
      charPhotos: { Mara: remote },
      beatSnapshots: { "qr:snap:../../evil": [] },
    });
    writeFileSync(path, JSON.stringify(hostile, null, 2));
    const outsideBefore = filesUnder(dirs.root).filter((p) => !p.startsWith(dirs.appData) && !p.startsWith(dirs.cache));

    app = await launchApp({ args: [path], dirs });
    await opened(dirs, path);
    await enableProjectMenu(app);
    const wid = (await mainWindow(dirs)).id;
    const fixtureText = readFileSync(path, "utf8");
    await pressKeys(wid, "ctrl+s");
    const saved = await waitFor("the save", () => {
      const t = readFileSync(path, "utf8");
      return t !== fixtureText && JSON.parse(t);
    });
    // By the save's end it has written everything it writes.
    await saveFinished(dirs, path);

    const outsideAfter = filesUnder(dirs.root).filter((p) => !p.startsWith(dirs.appData) && !p.startsWith(dirs.cache));
    assert.deepEqual(outsideAfter, outsideBefore, "no file outside the data folder");
    assert.deepEqual(
      readdirSync("/tmp").filter((n) => n.includes("qm-evil")),
      [],
      "nothing reached /tmp",
    );
    for (const p of filesUnder(dirs.appData)) {
      assert.ok(!/qm-evil|\.\.[^/]/.test(relative(dirs.appData, p)), `a data-folder name built from a refused id: ${p}`);
    }
    assert.equal(await app.driver.executeScript("return window.__pwned ?? null"), null, "no script ran");
    assert.equal(hits, 0, "no picture was fetched");

    const ids = [saved.containerId, saved.activeId, saved.planners[0].id, ...saved.planners[0].slotUids.filter(Boolean)];
    for (const id of ids) assert.match(id, /^[A-Za-z0-9_-]{1,128}$/);
    assert.deepEqual(Object.keys(saved.beatVersions), []);
    assert.ok(saved.customTemplates.every((t) => /^[A-Za-z0-9_-]+$/.test(t.id)));
    const notes = saved.planners[0].notes.join("\n");
    assert.doesNotMatch(notes, /<script|onclick|onerror|<img|url\(/i);
    assert.match(notes, /Click/);
    assert.match(notes, /Picture/);
  });
});

describe("a crash in the middle of saving", () => {
  let app;

  after(async () => {
    await app?.quit();
  });

  it("always leaves a complete project on disk", async () => {
    const dirs = makeDirs();
    const path = join(dirs.home, "Long Novel.qlmr");
    const paragraph = "The road went on under the snow, and she followed it because there was nothing else to follow. ";
    const scenes = Array.from({ length: 400 }, (_, i) => `${i}: ${paragraph.repeat(60)}`);
    const big = fixture({ planners: [board("b-long", "Long Novel", scenes)], activeId: "b-long", storyQuestions: [] });
    writeFileSync(path, JSON.stringify(big, null, 2));
    const size = statSync(path).size;
    assert.ok(size > 2_000_000, `a large file (${size} bytes)`);

    app = await launchApp({ args: [path], dirs });
    await opened(dirs, path);
    const [{ pid }] = await waitFor("the lock", () => lockFiles(dirs).length > 0 && lockFiles(dirs));

    // A stream of saves from inside the page; it goes on after this script returns.
    await app.driver.executeScript(`
      let n = 0;
      const t = setInterval(() => {
        window.dispatchEvent(new CustomEvent("host-file-save"));
        if (++n > 400) clearInterval(t);
      }, 15);`);

    const seen = new Set();
    const check = () => {
      const parsed = JSON.parse(readFileSync(path, "utf8"));
      assert.equal(parsed.planners[0].notes.length >= scenes.length, true);
      assert.equal(parsed.planners[0].notes[399], `<p>${scenes[399]}</p>`);
      seen.add(parsed.savedAt);
    };
    await waitFor("several saves", () => {
      check();
      return seen.size >= 4;
    }, 30000);
    // Read between saves as they come, every few milliseconds: each read finds a whole project.
    for (let i = 0; i < 20; i++) {
      check();
      await sleep(7);
    }
    const killed = spawnSync("kill", ["-KILL", String(pid)]);
    assert.equal(killed.status, 0);
    await waitFor("the killed copy to be gone", () => !isRunning(pid));
    check();
    assert.ok(seen.size >= 4, `saves were running (${seen.size} versions seen)`);
  });
});
