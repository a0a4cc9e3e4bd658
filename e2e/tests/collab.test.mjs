// Collaboration copies between two writers, each with a computer of their
// own (two launches with their own home, data and configuration folders): A
// saves a copy for B; B, who has no original, opens it as a project that
// says whose copy it is, and sends it back under B's name; A's computer then
// recognises B's file as a copy of A's project and asks what to do with it.
import { strict as assert } from "node:assert";
import { copyFileSync, mkdirSync, readFileSync, symlinkSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, launchWithProject, makeDirs, secondStart } from "../lib/app.mjs";
import {
  HOME_NS,
  collabTagText,
  copyCard,
  enterCollabName,
  harbourProject,
  openSaveForCollaboration,
  saveCollabCopyAs,
} from "../lib/collab.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { answerSaveDialog } from "../lib/saveDialog.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, readProject, saveFinished, sleep, waitFor } from "../lib/wait.mjs";

function textOf(driver, element) {
  return driver.executeScript("return arguments[0].textContent", element);
}

function pressIn(element, label) {
  return element.findElement(By.xpath(`.//button[normalize-space()=${JSON.stringify(label)}]`)).then((b) => b.click());
}

describe("a collaboration copy between two computers", () => {
  const running = [];
  let a;
  let aPath;
  let aText;
  let anaCopy;
  let boPath;
  after(async () => {
    for (const app of running) await app.quit();
  });

  before(async () => {
    ({ app: a, path: aPath } = await launchWithProject(running, harbourProject(), "Harbour.qlmr"));
    await waitFor("A's board", async () => /part one/i.test(await a.driver.executeScript("return document.body.innerText")));
    // A saves the project, and it settles: what this computer writes of its own accord is written by then.
    await sleep(6000);
    await pressKeys((await mainWindow(a.dirs)).id, "ctrl+s");
    await waitFor("A's save", () => readProject(aPath).savedAt !== harbourProject().savedAt);
    await saveFinished(a.dirs, aPath);
    aText = readFileSync(aPath, "utf8");
  });

  it("A saves a copy for B under A's name, with the project's namespace and a fingerprint, and stays on A's own file", async () => {
    const { driver, dirs } = a;
    const wid = (await mainWindow(dirs)).id;
    const dialog = await openSaveForCollaboration(driver);
    assert.match(await textOf(driver, dialog), /Your name and notes travel with the file so collaborators know what you changed\./);
    assert.equal(
      (await driver.findElements(By.css(".qm-collab-save .qm-strip-group input"))).length,
      6,
      "a tick for each of the six groups",
    );
    const save = await dialog.findElement(By.xpath(".//button[normalize-space()='Save File…']"));
    assert.equal(await save.isEnabled(), false, "no name, no save");
    await enterCollabName(driver, "Ana");
    await (await driver.findElement(By.css(".qm-collab-save .qm-collab-notes"))).sendKeys("Tightened the quay scene.");
    await pageAtRest(driver);
    await saveScreenshot(driver, "save-for-collaboration.png");

    const path = join(dirs.home, "Harbour_Ana.qlmr");
    anaCopy = await saveCollabCopyAs(driver, wid, path);
    assert.equal(anaCopy.containerId, HOME_NS);
    assert.deepEqual(anaCopy.collaborator.name, "Ana");
    assert.equal(anaCopy.collaborator.sessionNotes, "Tightened the quay scene.");
    assert.equal(typeof anaCopy.baseSnapshot, "object");
    assert.deepEqual(Object.keys(anaCopy).slice(-2), ["collaborator", "baseSnapshot"]);
    await waitFor("the dialog to close", async () => (await driver.findElements(By.css(".qm-collab-save"))).length === 0);
    assert.ok(readFileSync(aPath, "utf8") === aText, "A's own file is as it was");
    assert.equal(await collabTagText(driver), "", "A's own project is no collaboration copy");
    assert.equal(await driver.executeScript("return localStorage.getItem('qm-collab-name')"), "Ana");
  });

  it("refuses A's own file as the copy's place and writes nothing", async () => {
    const { driver, dirs } = a;
    const wid = (await mainWindow(dirs)).id;
    await openSaveForCollaboration(driver);
    // The same file through a linked folder is still A's own.
    symlinkSync(dirs.home, join(dirs.root, "shelf"));
    const before = readFileSync(aPath, "utf8");
    await (await driver.findElement(By.xpath("//div[contains(@class,'qm-collab-save')]//button[normalize-space()='Save File…']"))).click();
    const chooser = await answerSaveDialog(wid, join(dirs.root, "shelf", "Harbour.qlmr"));
    // The save dialog asks before replacing a file that exists.
    await sleep(800);
    await pressKeys(chooser, "alt+r");
    await waitFor("the refusal", async () =>
      /That is your project's own file\. Save the copy for your collaborator under another name/.test(
        await driver.executeScript("return document.body.innerText"),
      ),
    );
    assert.ok(readFileSync(aPath, "utf8") === before, "nothing written over A's file");
    await pressIn(await driver.findElement(By.css(".qm-message-box")), "OK");
    await waitFor("the dialog to close", async () => (await driver.findElements(By.css(".qm-collab-save, .qm-message-box"))).length === 0);
  });

  it("B, without the original, opens the copy as a project that shows whose copy it is, and sends it back under B's name", async () => {
    const dirsB = makeDirs();
    const inbox = join(dirsB.home, "Harbour_Ana.qlmr");
    copyFileSync(join(a.dirs.home, "Harbour_Ana.qlmr"), inbox);
    const b = await launchApp({ args: [inbox], dirs: dirsB });
    running.push(b);
    const { driver } = b;
    await waitFor("the copy on B's board", async () => /part one/i.test(await driver.executeScript("return document.body.innerText")));
    assert.equal((await driver.findElements(By.css(".qm-collab-copy"))).length, 0, "no card: the original is not on B's computer");
    await waitFor("the COLLAB tag", async () => (await collabTagText(driver)) === "COLLAB: ANA");

    const wid = (await mainWindow(dirsB)).id;
    await openSaveForCollaboration(driver);
    await enterCollabName(driver, "Bo");
    const sent = join(dirsB.home, "Harbour_Bo.qlmr");
    const boCopy = await saveCollabCopyAs(driver, wid, sent);
    assert.equal(boCopy.containerId, HOME_NS, "the copy keeps A's namespace, so A's computer knows it");
    assert.equal(boCopy.collaborator.name, "Bo");
    assert.deepEqual(boCopy.baseSnapshot, anaCopy.baseSnapshot, "what A first sent stays the base");

    boPath = join(a.dirs.home, "Downloads", "Harbour_Bo.qlmr");
    mkdirSync(join(a.dirs.home, "Downloads"), { recursive: true });
    copyFileSync(sent, boPath);
  });

  it("A opening B's file gets the card; Cancel changes nothing", async () => {
    const { driver, dirs } = a;
    await secondStart(dirs, boPath);
    const text = await waitFor("the card's words", () =>
      driver.executeScript("return document.querySelector('.qm-collab-copy')?.textContent ?? ''"),
    );
    assert.match(text, /This is Bo's copy of your project/);
    assert.match(text, /Harbour_Bo\.qlmr/);
    assert.match(text, /Your project, Harbour, is on this Mac\. Merging brings Bo's changes into it/);
    assert.match(text, /Opening this copy on its own makes a separate project with its own storage and backups\./);
    await pageAtRest(driver);
    await saveScreenshot(driver, "collaborators-copy.png");
    await pressIn(await copyCard(driver), "Cancel");
    await waitFor("the card to close", async () => (await driver.findElements(By.css(".qm-collab-copy"))).length === 0);
    assert.equal(await collabTagText(driver), "", "A's own project is still the one open");
    assert.ok(readFileSync(aPath, "utf8") === aText, "A's own file is as it was");
  });

  it("Open it as a separate copy opens B's file apart from A's project, which stays as it was", async () => {
    const { driver, dirs } = a;
    await secondStart(dirs, boPath);
    await pressIn(await copyCard(driver), "Open it as a separate copy");
    await waitFor("B's copy open", async () => (await collabTagText(driver)) === "COLLAB: BO");
    await pageAtRest(driver);
    await saveScreenshot(driver, "collab-tag.png");
    // The copy gets a namespace of its own: its file is saved with it, and A's stays A's.
    await waitFor("the copy saved with a namespace of its own", () => readProject(boPath).containerId !== HOME_NS, 20000);
    const registry = JSON.parse(readFileSync(join(dirs.appData, "qm-containers-v1.json"), "utf8"));
    assert.equal(registry.owners[HOME_NS], aPath);
    assert.ok(readFileSync(aPath, "utf8") === aText, "A's own file is byte for byte as before");
  });
});
