// Story Reports as a writer meets them on a project named "A & <B>": Story
// Health from the real Reports menu, every report of the rail in its order,
// a scene's drawer handing over to the Beat Writer, Save as PDF writing the
// print page with the title escaped, and Draft Comparison against an earlier
// copy and against a file too large to read.

import { strict as assert } from "node:assert";
import { execFileSync } from "node:child_process";
import { openSync, closeSync, ftruncateSync, readFileSync, writeFileSync, existsSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { mainWindow, openMenus, pressKeys } from "../lib/keys.mjs";
import { chooseInOpenDialog as chooseDraft } from "../lib/openDialog.mjs";
import { REPORTS_PROJECT_FILE, reportsProject } from "../lib/reportsProject.mjs";
import { sleep, waitFor } from "../lib/wait.mjs";

const RAIL = [
  "health",
  "experience",
  "chars",
  "dialogue",
  "threads",
  "reader-debt",
  "relationships",
  "gravity",
  "craft",
  "sensory",
  "structure",
  "chapters",
  "locations",
  "chronology",
  "progress",
  "record",
  "dossier",
  "diff",
];

const textOf = (driver, css) => driver.executeScript(`return document.querySelector(arguments[0])?.textContent ?? ""`, css);
const clickText = (driver, css, text) =>
  waitFor(`"${text}"`, () =>
    driver.executeScript(
      `const b = [...document.querySelectorAll(arguments[0])].find((e) => e.textContent.trim().startsWith(arguments[1])); b?.click(); return b !== undefined;`,
      css,
      text,
    ),
  );

const chooseInOpenDialog = (mainId, path) => chooseDraft(mainId, path, /Earlier Draft to Compare/);

describe("story reports", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("opens Story Health from the Reports menu, walks the rail, opens a scene in the Beat Writer, prints, and compares drafts", async () => {
    const { dirs, driver } = await launchWithProject(running, reportsProject(), REPORTS_PROJECT_FILE);
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    const wid = (await mainWindow(dirs)).id;

    // Reports ▸ Story Health: the ninth menu of the bar, its first item.
    await pressKeys(wid, "F10", ...Array(8).fill("Right"));
    await waitFor("the Reports menu", () => openMenus(wid).length === 1);
    await pressKeys(wid, "Down", "Return");
    await waitFor("the Reports window", async () => (await driver.findElements(By.css(".qm-rp"))).length === 1);
    assert.equal(await textOf(driver, ".qm-rp-title"), "Story Health");
    const pill = await textOf(driver, ".qm-rp-pill-score");
    assert.match(pill, /^Readiness \d+ · (Outline stage|Early draft|Developing draft|Submission ready)$/);
    assert.equal(await textOf(driver, '[data-report="threads"] .qm-rp-badge'), "2", "two open loops on the Plot Threads entry");

    // Every rail entry in order, each drawing its own title.
    const ids = await driver.executeScript(`return [...document.querySelectorAll("[data-report]")].map((b) => b.dataset.report)`);
    assert.deepEqual(ids, RAIL);
    for (const id of RAIL) {
      await driver.findElement(By.css(`[data-report="${id}"]`)).click();
      await waitFor(
        `the ${id} report`,
        async () => (await driver.findElement(By.css(`[data-report="${id}"]`)).getAttribute("aria-current")) === "page",
      );
      const title = await textOf(driver, ".qm-rp-title");
      assert.ok(title.length > 0, `${id} has a title`);
      assert.equal(await driver.executeScript(`return document.querySelectorAll(".qm-rp-help").length`), 1, `${id} has its help box`);
    }

    // Location Usage: a place opens its first scene's drawer; Esc closes the drawer before the window.
    await driver.findElement(By.css('[data-report="locations"]')).click();
    await clickText(driver, ".qm-rp-scene", "Harbour");
    await waitFor("the drawer", async () => (await textOf(driver, ".qm-rp-drawer")).includes("The ferry at dawn"));
    await pressKeys(wid, "Escape");
    await waitFor("the drawer closed", async () => (await driver.findElements(By.css(".qm-rp-drawer"))).length === 0);
    assert.equal((await driver.findElements(By.css(".qm-rp"))).length, 1, "the window stays after the first Esc");
    await clickText(driver, ".qm-rp-scene", "Harbour");
    await clickText(driver, ".qm-rp-drawer button", "Open in Beat Writer");
    await waitFor("the Beat Writer", async () => (await driver.findElements(By.css(".bw-page"))).length > 0);
    assert.equal((await driver.findElements(By.css(".qm-rp"))).length, 0, "the window closed for the Beat Writer");
    await pressKeys(wid, "Escape");
    await sleep(400);

    // Save as PDF writes the standalone page with the title escaped.
    await pressKeys(wid, "F10", ...Array(8).fill("Right"));
    await waitFor("the Reports menu again", () => openMenus(wid).length === 1);
    await pressKeys(wid, "Down", "Return");
    await waitFor("the Reports window again", async () => (await driver.findElements(By.css(".qm-rp"))).length === 1);
    await clickText(driver, ".qm-rp-head button", "Save as PDF");
    const printed = join(dirs.appData, "print-export.html");
    await waitFor("the print page", () => existsSync(printed));
    const html = readFileSync(printed, "utf8");
    assert.match(html, /<title>A &amp; &lt;B&gt;: Story Health<\/title>/);
    assert.match(html, /setTimeout\(function\(\)\{window\.print\(\);\},350\)/);
    assert.ok(!html.includes("<title>A & <B>"), "the raw name never reaches the page's markup");
    // A browser prints the page as it stands, and the PDF carries the report's score.
    const score = (await driver.findElement(By.css(".qm-rp-pill-score b")).getText()).trim();
    const pdf = join(dirs.home, "story-health.pdf");
    execFileSync(
      "chromium",
      [
        "--headless",
        "--no-sandbox",
        "--disable-gpu",
        "--no-pdf-header-footer",
        `--user-data-dir=${join(dirs.home, ".chromium")}`,
        `--print-to-pdf=${pdf}`,
        `file://${printed}`,
      ],
      { stdio: "ignore", timeout: 60_000 },
    );
    const pdfText = execFileSync("pdftotext", [pdf, "-"], { encoding: "utf8" });
    assert.match(pdfText, /Story Health/);
    assert.ok(new RegExp(`\\b${score}\\b`).test(pdfText), `the score ${score} is in the PDF`);

    // Draft Comparison against an earlier copy: a retitled scene is one cut and one added.
    const earlier = join(dirs.home, "earlier.qlmr");
    writeFileSync(
      earlier,
      JSON.stringify(reportsProject({ titleOf: (t) => (t === "Night crossing" ? "The crossing" : t), extraWords: -20 })),
    );
    await driver.findElement(By.css('[data-report="diff"]')).click();
    await clickText(driver, ".qm-rp-choose button", "Choose an earlier .qlmr");
    await chooseInOpenDialog(wid, earlier);
    await waitFor("the comparison", async () => (await textOf(driver, ".qm-rp-choose")).includes("Comparing against earlier.qlmr"));
    const report = await textOf(driver, ".qm-rp-report");
    assert.ok(report.includes("+ Night crossing"), report);
    assert.ok(report.includes("− The crossing"), report);
    assert.ok(report.includes("The ferry at dawn +20w"), report);

    // A sparse 200 MB file is refused by its size; nothing of it is read.
    const huge = join(dirs.home, "huge.qlmr");
    const fd = openSync(huge, "w");
    ftruncateSync(fd, 200 * 1024 * 1024);
    closeSync(fd);
    await clickText(driver, ".qm-rp-choose button", "Choose an earlier .qlmr");
    await chooseInOpenDialog(wid, huge);
    await waitFor(
      "the size message",
      async () => (await textOf(driver, ".qm-rp-message")) === "That file is too large to compare. Choose a saved project under 100 MB.",
    );
    assert.equal((await driver.findElements(By.css(".qm-rp-tiles"))).length, 0, "the earlier comparison is cleared");
  });
});
