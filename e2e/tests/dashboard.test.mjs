// The Dashboard beside the planner: Ctrl+D opens it on the open project's
// figures in the planner's own Word Count, its quota line today's words of
// the plan's target, an edit there lands on the board and in the Schedule, a change in
// the planner shows there, posts that break the channel's rules change
// nothing, and a second Ctrl+D only brings it forward. The Welcome screen's
// shelf then shows the project with the cover chosen in Today. The cast,
// continuity and the timeline of a story told out of order show there too, the
// cast ticked as the planner's filter is, a box ticked there leaving the
// planner's alone; and a character added, renamed or given a backstory in its
// Character Engine is the planner's and the file's. The planner's own Location Engine, Object
// Engine and Plants & Payoffs panels work there too: a place and an object
// renamed and a plant's payoff linked are the planner's and the file's.

import { strict as assert } from "node:assert";
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchApp, launchWithProject, makeDirs, passLaunchScreens } from "../lib/app.mjs";
import { mainWindow, pressKeys, saveWithKeys } from "../lib/keys.mjs";
import { chooseFiles, png } from "../lib/pictures.mjs";
import { localDay, scheduleProject, seedScheduleFile } from "../lib/scheduleProject.mjs";
import { storyTimeProject, storyUid, storyWithLampProject } from "../lib/storyTimeProject.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { pollUntil, readProject, sleep, waitFor } from "../lib/wait.mjs";

const scheduleFile = (dirs) => {
  const p = join(dirs.appData, "qm-schedule-v1.json");
  return existsSync(p) ? JSON.parse(readFileSync(p, "utf8")) : null;
};

const text = (driver, css) => driver.executeScript(`return document.querySelector(arguments[0])?.textContent ?? null`, css);

async function clickButton(driver, scope, label) {
  const [button] = await waitFor(`the button ${label}`, () =>
    driver.findElements(By.xpath(`//*[contains(@class,'${scope}')]//button[normalize-space()="${label}"]`)),
  );
  await driver.executeScript("arguments[0].scrollIntoView({ block: 'center' })", button);
  await button.click();
}

/** Clicks the picker's row of a panel, chosen or not (a chosen row also shows its tick and "Reorder"). */
async function pickerRow(driver, label) {
  const [row] = await waitFor(`the picker's ${label}`, () =>
    driver.findElements(By.xpath(`//button[contains(@class,'qm-dash-menu-row')][text()[normalize-space()="${label}"]]`)),
  );
  await row.click();
}

/** The handles of the main window and the Dashboard, once both are there. */
async function windowsOf(driver) {
  return waitFor("the Dashboard window", async () => {
    const handles = await driver.getAllWindowHandles();
    if (handles.length !== 2) return null;
    const byPath = {};
    for (const h of handles) {
      await driver.switchTo().window(h);
      byPath[await driver.executeScript("return location.pathname")] = h;
    }
    return byPath["/planner/dashboard"] && byPath["/planner"] ? { main: byPath["/planner"], dash: byPath["/planner/dashboard"] } : null;
  });
}

/** Widens the main window, opens the Dashboard with Ctrl+D and waits, inside it, until it is connected to the planner. */
async function openDashboard(driver, dirs) {
  await driver.manage().window().setRect({ width: 1880, height: 1100 });
  const main = await mainWindow(dirs);
  await pressKeys(main.id, "ctrl+d");
  const handles = await windowsOf(driver);
  await driver.switchTo().window(handles.dash);
  await waitFor(
    "the connection",
    async () => (await driver.findElements(By.css('.qm-dash-dot[title="Connected to the planner"]'))).length === 1,
  );
  // The Dashboard's own splash and What's New, as any window but the guide shows them.
  await passLaunchScreens(driver);
  return { main, handles };
}

describe("the Dashboard", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("follows the planner over the channel and keeps to its rules; the shelf shows the project with its cover", async () => {
    const dirs = makeDirs();
    seedScheduleFile(dirs);
    const { app, path, driver } = await launchWithProject(running, scheduleProject(), "The Crossing.qlmr", dirs);
    const other = join(dirs.home, "Other.qlmr");
    writeFileSync(other, JSON.stringify({ ...scheduleProject(), containerId: "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d" }));
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await saveWithKeys(dirs, path, "2026-11-02T09:00:00.000Z");
    await pollUntil(
      () => scheduleFile(dirs),
      (f) => f?.projects?.[scheduleProject().containerId]?.path === path,
    );
    const { main, handles } = await openDashboard(driver, dirs);
    // The planner's own Word Count, its quota line today's words of what the plan asks today.
    const wc = '[data-panel="wc"]';
    await waitFor("Word Count in the Dashboard", async () => (await text(driver, `${wc} .qm-wc-summary .qm-wc-big`)) === "500");
    await waitFor("the quota line", async () => /^200 of [\d,]+ today$/.test((await text(driver, `${wc} .qm-wc-today-quota`)) ?? ""));

    // A scene's target typed in the Dashboard lands on the planner's board.
    const field = await driver.findElement(By.css(`${wc} .qm-wc-scene[data-slot="2"] .qm-wc-scene-target`));
    await field.sendKeys("900");

    // Today joins the row; in the full Schedule over it, a note for today goes to the planner's record.
    await driver.findElement(By.css(".qm-dash-picker-button")).click();
    await clickButton(driver, "qm-dash-menu", "Today");
    await waitFor("Today in the Dashboard", async () => (await text(driver, ".qm-dash .qm-today-book .qm-today-big")) === "200");
    await clickButton(driver, "qm-today-header", "Open Schedule");
    // The Schedule window is its own chunk with its charts: on a loaded machine it can take a while to come in.
    const note = await waitFor("the day's note", () => driver.findElements(By.css(".qm-sched-note")), 40000);
    await note[0].sendKeys("Ferry scene read aloud");
    await driver.findElement(By.css(".qm-sched-pane h3")).click();
    await pollUntil(
      () => scheduleFile(dirs),
      (f) => f?.dayNotes?.[localDay(0)] === "Ferry scene read aloud",
    );
    await saveScreenshot(driver, "dashboard-schedule.png");
    await clickButton(driver, "qm-sched", "‹ Panels");

    // Posts that name a file the Schedule does not keep, a slot far past the board and keys no Schedule has.
    await driver.executeScript(
      `
      const c = new BroadcastChannel("planner-dashboard");
      c.postMessage({ type: "sched-open-project", path: arguments[0], name: "Other" });
      c.postMessage({ type: "wc-slot", index: 1000000, value: 5 });
      c.postMessage({ type: "sched-patch", patch: { hacked: true, projects: "none" } });
      c.close();`,
      other,
    );

    // A day off taken in the planner's Today shows in the Dashboard's.
    await driver.switchTo().window(handles.main);
    await driver.findElement(By.css('[data-panel-button="today"]')).click();
    await clickButton(driver, "qm-today", "I can't work today");
    await driver.switchTo().window(handles.dash);
    await waitFor("the day off in the Dashboard", async () => (await text(driver, ".qm-dash .qm-today-heading")) === "Today is a day off");
    // The day off was written after the posts, and before any save could record the project again.
    const record = await pollUntil(
      () => scheduleFile(dirs),
      (f) => f?.week?.daysOff?.includes(localDay(0)),
    );
    assert.equal(record.hacked, undefined);
    assert.equal(record.projects[scheduleProject().containerId]?.path, path);
    assert.doesNotMatch(await text(driver, ".qm-dash .qm-today"), /not in your Schedule/);
    await saveScreenshot(driver, "dashboard.png");

    await driver.switchTo().window(handles.main);
    const saved = await saveWithKeys(dirs, path, readProject(path).savedAt);
    assert.equal(saved.planners[0].slotWordCounts[2], 900);
    assert.equal(saved.planners[0].slotWordCounts.length, saved.planners[0].slotIds.length, "no slot was added past the board");
    assert.equal(await driver.findElement(By.css(".qm-planner")).isDisplayed(), true);
    assert.doesNotMatch(await driver.executeScript("return document.body.textContent"), /Other/);

    // Ctrl+D again brings the Dashboard forward; no second one opens.
    await pressKeys(main.id, "ctrl+d");
    await waitFor(
      "the Dashboard in front",
      () => execFileSync("xdotool", ["getwindowfocus", "-f", "getwindowname"], { encoding: "utf8" }).trim() === "Quillmere: Dashboard",
    );
    assert.equal((await driver.getAllWindowHandles()).length, 2);

    // A cover chosen in Today is the one the Welcome screen's shelf shows.
    await driver.switchTo().window(handles.main);
    await chooseFiles(driver, ".qm-today input[type=file]", [{ name: "cover.png", bytes: png([40, 90, 160], 60, 90) }]);
    await waitFor("the cover saved", async () => /Cover saved/.test((await text(driver, ".qm-today")) ?? ""));
    await app.quit({ keepDirs: true });
    running.splice(running.indexOf(app), 1);

    const again = await launchApp({ dirs });
    running.push(again);
    const shelf = await waitFor("the shelf", () => again.driver.findElements(By.css('.qm-shelf-card[aria-label="The Crossing"]')));
    await waitFor("the cover on the shelf", async () => (await shelf[0].findElements(By.css("img.qm-shelf-cover-img"))).length === 1);
    assert.match(await shelf[0].getText(), /500 of .* words/);
    await sleep(300);
    await saveScreenshot(again.driver, "welcome-shelf.png");
  });

  it("shows the cast, continuity and the timeline, and a character added, renamed or given a backstory there is the planner's", async () => {
    const { dirs, path, driver } = await launchWithProject(running, storyTimeProject(), "The Wreck of the Alder.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    // Tomas ticked in the planner's own cast filter before the Dashboard opens.
    const filterBox = (scope, name) => `${scope} li[data-character="${name}"] .qm-engine-filterbox`;
    const ticked = (scope) =>
      driver.executeScript(
        `return ["Mara", "Tomas"].map((n) => document.querySelector(arguments[0].replace("NAME", n))?.checked ?? null)`,
        filterBox(scope, "NAME"),
      );
    await driver.findElement(By.css('[data-panel-button="characters"]')).click();
    await (await waitFor("the planner's cast", () => driver.findElements(By.css(filterBox(".qm-engine", "Tomas")))))[0].click();
    await waitFor("Tomas ticked in the planner", async () => (await ticked(".qm-engine")).join() === "false,true");
    const { handles } = await openDashboard(driver, dirs);

    // Only Characters, then Continuity and the Story Timeline chosen in the picker.
    await driver.findElement(By.css(".qm-dash-picker-button")).click();
    for (const label of [
      "Locations",
      "Story Questions",
      "Plants & Payoffs",
      "Story Knowledge",
      "Word Count",
      "Continuity",
      "Story Timeline",
    ])
      await pickerRow(driver, label);
    await driver.findElement(By.css(".qm-dash-bar")).click();
    await waitFor("three panels", async () => (await driver.findElements(By.css(".qm-dash-panel"))).length === 3);
    assert.deepEqual(await driver.executeScript(`return [...document.querySelectorAll(".qm-dash-panel")].map((p) => p.dataset.panel)`), [
      "char",
      "continuity",
      "timeline",
    ]);

    // The planner's checks and its board arrive in their panels.
    await waitFor("Mara in two places", async () =>
      /Mara is at Town Hall in Scene 02 and at Harbour in Scene 01/.test((await text(driver, '[data-panel="continuity"]')) ?? ""),
    );
    await waitFor("the board's scenes on the timeline", async () =>
      /The inquiry/.test((await text(driver, '[data-panel="timeline"]')) ?? ""),
    );

    // In the Dashboard's Character Engine: a new character, and one the cards name renamed and given a backstory.
    const inChar = (css) => `[data-panel="char"] ${css}`;
    await waitFor(
      "the Character Engine",
      async () => (await driver.findElements(By.css(inChar('li[data-character="Mara"]')))).length === 1,
    );
    // The Dashboard starts from the planner's filter; Mara ticked here is the Dashboard's alone.
    await waitFor("Tomas ticked in the Dashboard", async () => (await ticked('[data-panel="char"]')).join() === "false,true");
    await driver.findElement(By.css(filterBox('[data-panel="char"]', "Mara"))).click();
    await waitFor("Mara ticked in the Dashboard", async () => (await ticked('[data-panel="char"]')).join() === "true,true");
    await saveScreenshot(driver, "dashboard-cast-filters.png");
    await driver.switchTo().window(handles.main);
    await sleep(600);
    assert.deepEqual(await ticked(".qm-engine"), [false, true], "the planner's filter is its own");
    // Clearing the planner's filter is a change of it, which the Dashboard follows.
    await clickButton(driver, "qm-engine-casthead", "Clear filter");
    await driver.findElement(By.css('[data-panel-button="characters"]')).click();
    await driver.switchTo().window(handles.dash);
    await waitFor("the Dashboard's filter cleared", async () => (await ticked('[data-panel="char"]')).join() === "false,false");
    await clickButton(driver, "qm-engine-cast", "+ Add Character");
    await driver.findElement(By.css(inChar('input[aria-label="Character name"]'))).sendKeys("Ines", Key.ENTER);
    await waitFor("Ines in the cast", async () => (await driver.findElements(By.css(inChar('li[data-character="Ines"]')))).length === 1);
    await driver.findElement(By.css(inChar('li[data-character="Mara"]'))).click();
    await driver.findElement(By.css(inChar(".qm-engine-name"))).click();
    const name = await driver.findElement(By.css(inChar('input[aria-label="Character name"]')));
    // The field opens with the name selected: typing replaces it.
    await name.sendKeys("Marion", Key.ENTER);
    await waitFor("the panel on Marion", async () => (await text(driver, inChar(".qm-engine-name"))) === "Marion");
    await driver.findElement(By.xpath(`//*[@data-panel="char"]//button[@role="tab"][normalize-space()="Backstory"]`)).click();
    await clickButton(driver, "qm-engine-list", "+ Add Backstory");
    await driver
      .findElement(By.css(inChar('textarea[aria-label="New backstory entry"]')))
      .sendKeys("Lost her father to the sea.", Key.ENTER);
    // The planner's own cascade comes back: the renamed character keeps the new entry.
    await waitFor("the backstory from the planner", async () =>
      /Lost her father to the sea\./.test((await text(driver, inChar(".qm-engine-list"))) ?? ""),
    );
    // Photos and removing a character stay in the planner's own panel.
    assert.equal((await driver.findElements(By.css(inChar("input[data-photo-input]")))).length, 0);
    assert.equal((await driver.findElements(By.css(inChar(".qm-engine-remove")))).length, 0);
    await sleep(400);
    await saveScreenshot(driver, "dashboard-panels.png");

    // The planner has them all: Ines and Marion in its Character Engine with her backstory, and the saved file.
    await driver.switchTo().window(handles.main);
    await driver.findElement(By.css('[data-panel-button="characters"]')).click();
    await waitFor(
      "Ines in the planner",
      async () => (await driver.findElements(By.css('.qm-engine li[data-character="Ines"]'))).length === 1,
    );
    assert.equal((await driver.findElements(By.css('.qm-engine li[data-character="Mara"]'))).length, 0);
    await driver.findElement(By.css('.qm-engine li[data-character="Marion"]')).click();
    await driver.findElement(By.xpath(`//*[contains(@class,"qm-engine")]//button[@role="tab"][normalize-space()="Backstory"]`)).click();
    await waitFor("the backstory in the planner", async () =>
      /Lost her father to the sea\./.test((await text(driver, ".qm-engine .qm-engine-list")) ?? ""),
    );
    const saved = await saveWithKeys(dirs, path, readProject(path).savedAt);
    const file = JSON.stringify(saved);
    assert.match(file, /"Ines"/);
    assert.match(file, /"Marion":\[\{[^\]]*"text":"Lost her father to the sea\."/);
    assert.doesNotMatch(file, /"Mara"/);
  });

  it("renames a place and an object and links a plant's payoff with the planner's own panels; the planner and the file have them", async () => {
    const { dirs, path, driver } = await launchWithProject(running, storyWithLampProject(), "The Lamp of the Alder.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    const { handles } = await openDashboard(driver, dirs);
    await driver.findElement(By.css(".qm-dash-picker-button")).click();
    for (const label of ["Characters", "Story Questions", "Story Knowledge", "Word Count", "Objects"]) await pickerRow(driver, label);
    await driver.findElement(By.css(".qm-dash-bar")).click();
    await waitFor("three panels", async () => (await driver.findElements(By.css(".qm-dash-panel"))).length === 3);

    // The Location Engine: the mill renamed, through the planner's name cascade.
    const [mill] = await waitFor("the mill in the list", () =>
      driver.findElements(By.xpath(`//*[@data-panel="loc"]//button[contains(@class,'qm-le-rowbody')][contains(.,"Mill")]`)),
    );
    await mill.click();
    await (await waitFor("the mill's name", () => driver.findElements(By.css('[data-panel="loc"] .qm-le-name'))))[0].click();
    const place = (
      await waitFor("the place's name field", () => driver.findElements(By.css('[data-panel="loc"] input[aria-label="Location name"]')))
    )[0];
    await driver.executeScript("arguments[0].select()", place);
    await place.sendKeys("Old mill", Key.ENTER);
    await waitFor("the new place name in the Dashboard", async () => (await text(driver, '[data-panel="loc"] .qm-le-name')) === "Old mill");

    // The Object Engine: the lamp opened and renamed.
    const [row] = await waitFor("the lamp in the list", () =>
      driver.findElements(By.xpath(`//*[@data-panel="objects"]//button[contains(@class,'qm-objects-list-row')][contains(.,"The lamp")]`)),
    );
    await row.click();
    await (await waitFor("the lamp's name", () => driver.findElements(By.css('[data-panel="objects"] .qm-objects-name'))))[0].click();
    const name = (
      await waitFor("the name field", () => driver.findElements(By.css('[data-panel="objects"] input[aria-label="Object name"]')))
    )[0];
    // The field opens with the old name selected, so typing replaces it.
    await name.sendKeys("The storm lantern", Key.ENTER);
    await waitFor(
      "the new name in the Dashboard",
      async () => (await text(driver, '[data-panel="objects"] .qm-objects-name')) === "The storm lantern",
    );

    // Plants & Payoffs: the plant opened in edit mode, paid off in "The cove".
    const pp = '[data-panel="pp"] .qm-arcside';
    await clickButton(driver, "qm-arcside", "The storm lamp");
    await clickButton(driver, "qm-arcside", "Edit Arc");
    const payoff = (await waitFor("the payoff field", () => driver.findElements(By.css(`${pp} select[aria-label="Paid off in"]`))))[0];
    await driver.executeScript(
      `const s = arguments[0];
       const o = [...s.options].find((x) => /The cove/.test(x.textContent));
       const set = Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value").set;
       set.call(s, o.value);
       s.dispatchEvent(new Event("change", { bubbles: true }));`,
      payoff,
    );
    await waitFor("the payoff shown", async () =>
      driver.executeScript(
        `return [...document.querySelectorAll(arguments[0])].some((s) => /The cove/.test(s.selectedOptions[0]?.textContent ?? ""))`,
        `${pp} select`,
      ),
    );
    await sleep(900);
    await saveScreenshot(driver, "dashboard-owner-panels.png");

    // The planner has both in its own panels and in the saved file.
    await driver.switchTo().window(handles.main);
    await driver.findElement(By.css('[data-panel-button="objects"]')).click();
    await waitFor("the lantern in the planner", async () => /The storm lantern/.test((await text(driver, ".qm-objects-engine")) ?? ""));
    const saved = await saveWithKeys(dirs, path, readProject(path).savedAt);
    assert.deepEqual(
      saved.objects.map((o) => [o.id, o.name, o.cardUids]),
      [["obj-lamp", "The storm lantern", [storyUid(3)]]],
    );
    const [plant] = saved.plantPayoffs;
    assert.equal(plant.endCardUid, storyUid(5));
    assert.equal(plant.status, "paid-off");
    assert.equal(saved.planners[0].slotLocations[2], "Old mill");
    assert.doesNotMatch(JSON.stringify(saved.planners), /"Mill"/);
  });
});
