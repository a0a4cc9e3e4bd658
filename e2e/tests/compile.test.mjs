// Compiling from the File menu in the real window: a novel to EPUB through
// the native save dialog (two presses over an unfilled gap, research left
// out), a screenplay to Fountain, and a backstage board refused.
import { strict as assert } from "node:assert";
import { execFileSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync, realpathSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { chooseCompileFormat, compileProject } from "../lib/compileProject.mjs";
import { mainWindow } from "../lib/keys.mjs";
import { answerSaveDialog } from "../lib/saveDialog.mjs";
import { waitFor } from "../lib/wait.mjs";

// The checker, run through java where the package installs it as a jar; null when it is not installed.
function epubChecker() {
  let path;
  try {
    path = realpathSync(execFileSync("sh", ["-c", "command -v epubcheck"], { encoding: "utf8" }).trim());
  } catch {
    return null;
  }
  return path.endsWith(".jar") ? ["java", "-jar", path] : [path];
}

async function openCompile(driver) {
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
  await driver.executeScript(
    "window.dispatchEvent(new CustomEvent('host-menu-command')); window.dispatchEvent(new CustomEvent('host-file-compile-manuscript'))",
  );
}

const dialog = (driver) => waitFor("the Compile dialog", async () => (await driver.findElements(By.css(".qm-compile")))[0] ?? null);
const compileButton = async (driver) => (await driver.findElements(By.css(".qm-compile-foot button.qm-button-primary")))[0];

describe("compiling the manuscript", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("writes a novel's EPUB after a second press over an open gap, without the research beat", async () => {
    const { driver, dirs } = await launchWithProject(running, compileProject("novel"), "Harbour Lights.qlmr");
    const wid = (await mainWindow(dirs)).id;
    await openCompile(driver);
    const card = await dialog(driver);
    // The card fades in; its text reads once it shows.
    const text = await waitFor("the dialog's contents", async () => {
      const shown = await card.getText();
      return shown.includes("still unfilled") ? shown : null;
    });
    assert.match(text, /RESEARCH/);
    assert.match(text, /1 gap still unfilled/);
    await chooseCompileFormat(driver, "epub");

    await (await compileButton(driver)).click();
    await waitFor("the armed warning", async () => ((await card.getText()).includes("Press Compile again") ? true : null));
    assert.equal(await (await compileButton(driver)).getText(), "Compile anyway");

    await (await compileButton(driver)).click();
    const path = join(dirs.home, "Harbour Lights.epub");
    await answerSaveDialog(wid, path);
    await waitFor("the EPUB file", () => existsSync(path) && readFileSync(path).length > 0);
    await waitFor("the dialog to close", async () => ((await driver.findElements(By.css(".qm-compile"))).length === 0 ? true : null));

    const listing = execFileSync("unzip", ["-l", path], { encoding: "utf8" });
    assert.match(listing, /mimetype/);
    const book = execFileSync("unzip", ["-p", path], { encoding: "utf8", maxBuffer: 1 << 24 });
    assert.match(book, /The ferry came in late/);
    assert.match(book, /They left at dawn/);
    assert.doesNotMatch(book, /Tide tables/);
    const checker = epubChecker();
    if (checker) execFileSync(checker[0], [...checker.slice(1), path], { stdio: "pipe" });
    else console.warn("epubcheck is not installed: the EPUB was not checked.");
  });

  it("writes a screenplay as Fountain", async () => {
    const { driver, dirs } = await launchWithProject(running, compileProject("script"), "Night Shift.qlmr");
    const wid = (await mainWindow(dirs)).id;
    await openCompile(driver);
    await dialog(driver);
    await chooseCompileFormat(driver, "fountain");
    await (await compileButton(driver)).click();
    const path = join(dirs.home, "Night Shift.fountain");
    await answerSaveDialog(wid, path);
    await waitFor("the Fountain file", () => existsSync(path) && readFileSync(path).length > 0);
    const fountain = readFileSync(path, "utf8");
    assert.match(fountain, /^INT\. DINER - NIGHT$/m);
    assert.match(fountain, /^MARA\nCoffee\. Black\.$/m);
    assert.match(fountain, /CUT TO:/);
  });

  it("refuses a backstage board with a message and writes no file", async () => {
    const { driver, dirs } = await launchWithProject(running, compileProject("backstage"), "Research Notes.qlmr");
    const before = readdirSync(dirs.home).sort();
    await openCompile(driver);
    const message = await waitFor("the refusal", async () => {
      for (const m of await driver.findElements(By.css(".qm-modal"))) if ((await m.getText()).includes("This board is backstage")) return m;
      return null;
    });
    assert.equal(await message.findElement(By.css(".qm-modal-title")).getText(), "Compile");
    assert.equal((await driver.findElements(By.css(".qm-compile"))).length, 0);
    assert.deepEqual(readdirSync(dirs.home).sort(), before);
  });
});
