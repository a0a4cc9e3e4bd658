// The board's plan, the Story Bible and the Scrivener package leave the
// application through the native save dialog, and outside tools read them:
// xmllint the OPML and the package's project document, unzip the bible.
import { strict as assert } from "node:assert";
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync, readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { mainWindow } from "../lib/keys.mjs";
import { answerSaveDialog } from "../lib/saveDialog.mjs";
import { waitFor } from "../lib/wait.mjs";

const BOARD = "5b1e0c2d-3f4a-4b6c-8d7e-9f0a1b2c3d4e";

// Three scenes in two acts, a stacked beat, a cast whose names hold "&".
function coastProject() {
  return {
    version: 2,
    containerId: "6c2f1d3e-4a5b-4c7d-9e8f-0a1b2c3d4e5f",
    savedAt: "2024-03-01T09:00:00.000Z",
    planners: [
      {
        id: BOARD,
        name: "Salt Coast",
        slotIds: [-1, -1, null],
        slotUids: [`${BOARD}-c0`, `${BOARD}-c1`, null],
        titles: ["Arrival at the quay", "The storm & the bell", null],
        notes: ["<p>The ferry docked at dawn; Zoë carried the bell.</p>", "<p>Wind took the roofs.</p>", null],
        statuses: ["draft1", "wip", null],
        sceneChars: [["Zoë", "Tom & Jerry"], ["Zoë"], null],
        slotLocations: ["Harbour", null, null],
        slotStacks: [null, [-1], null],
        stackTitles: [null, ["Ringing it"], null],
        stackNotes: [null, ["<p>She rings it twice.</p>"], null],
        actMarkers: [2],
        chapterTitles: ["Main", null, null],
        slotChapterTags: ["Landfall", "Landfall", null],
        chapterOrder: ["Landfall"],
      },
    ],
    activeId: BOARD,
    charBios: { Zoë: { age: "31", occupation: "Bell-founder" }, "Tom & Jerry": { age: "40" } },
    savedBy: "1.11.7",
  };
}

async function menu(driver, event) {
  await driver.executeScript(`window.dispatchEvent(new CustomEvent(arguments[0]))`, event);
}

async function chooseFormat(driver, format) {
  const row = await waitFor(
    `the ${format} row`,
    async () => (await driver.findElements(By.css(`.qm-export [data-format="${format}"]`)))[0],
  );
  await row.click();
}

async function launchCoast(running) {
  const opened = await launchWithProject(running, coastProject(), "Salt Coast.qlmr");
  await waitFor("the board", async () => (await opened.driver.findElements(By.css(".qm-lane"))).length > 0);
  return { ...opened, wid: (await mainWindow(opened.dirs)).id };
}

const hasXmllint = spawnSync("xmllint", ["--version"]).status === 0;
const xmllint = (path) => spawnSync("xmllint", ["--noout", path], { encoding: "utf8" });

describe("exports", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("writes the board as OPML and as plain text into the home folder", async () => {
    const { driver, dirs, wid } = await launchCoast(running);

    await menu(driver, "host-file-export");
    await chooseFormat(driver, "opml");
    const opml = join(dirs.home, "coast-plan.opml");
    await answerSaveDialog(wid, opml);
    await waitFor("the OPML file", () => existsSync(opml) && readFileSync(opml, "utf8").includes("</opml>"));
    const outline = readFileSync(opml, "utf8");
    assert.match(outline, /Arrival at the quay/);
    assert.match(outline, /The storm &amp; the bell/);
    if (hasXmllint) assert.equal(xmllint(opml).status, 0, xmllint(opml).stderr);
    assert.equal((await driver.findElements(By.css(".qm-export"))).length, 0, "the dialog closes after an export");

    await menu(driver, "host-file-export");
    await chooseFormat(driver, "txt");
    const txt = join(dirs.home, "coast-plan.txt");
    await answerSaveDialog(wid, txt);
    await waitFor("the text file", () => existsSync(txt) && readFileSync(txt, "utf8").length > 0);
    const text = readFileSync(txt, "utf8");
    assert.match(text, /^SALT COAST\n/);
    assert.match(text, /SCENE 0?1 \(Landfall\): Arrival at the quay/);
    assert.match(text, /Characters: +Zoë, Tom & Jerry/);
    assert.match(text, /\[No technique assigned\]/);
  });

  it("writes the Story Bible as a ZIP of Markdown files", async () => {
    const { driver, dirs, wid } = await launchCoast(running);
    await menu(driver, "host-file-bible");
    const markdown = await waitFor("the Markdown choice", async () => {
      for (const l of await driver.findElements(By.css(".qm-bible-format")))
        if ((await l.getAttribute("textContent")).includes("Markdown")) return l;
      return null;
    });
    await markdown.click();
    await (await driver.findElement(By.css(".qm-bible .qm-button-primary"))).click();
    const zip = join(dirs.home, "salt-coast-bible.zip");
    await answerSaveDialog(wid, zip);
    await waitFor("the bible", () => existsSync(zip) && readFileSync(zip).length > 0);
    const listing = execFileSync("unzip", ["-l", zip], { encoding: "utf8" });
    for (const file of [
      "00-overview.md",
      "01-chapters.md",
      "02-scenes.md",
      "03-characters/tom-jerry.md",
      "04-locations/harbour.md",
      "09b-stems.md",
    ])
      assert.ok(listing.includes(file), `${file} in\n${listing}`);
    // Zoë's sheet is there too (unzip prints a name past ASCII in its own way, so it is only counted).
    assert.equal(listing.match(/ 03-characters\//g)?.length, 2, listing);
  });

  it("writes a Scrivener package whose project document is well-formed", async () => {
    const { driver, dirs, wid } = await launchCoast(running);
    await menu(driver, "host-file-export");
    await chooseFormat(driver, "scrivener");
    // Chosen without the extension: the package gets it.
    await answerSaveDialog(wid, join(dirs.home, "Salt Coast"));
    const pkg = join(dirs.home, "Salt Coast.scriv");
    const scrivx = join(pkg, "Salt Coast.scrivx");
    await waitFor("the package", () => existsSync(scrivx));
    const project = readFileSync(scrivx, "utf8");
    assert.match(project, /<Title>Tom &amp; Jerry<\/Title>/);
    if (hasXmllint) assert.equal(xmllint(scrivx).status, 0, xmllint(scrivx).stderr);
    const documents = readdirSync(join(pkg, "Files", "Data"));
    const texts = documents.map((d) => join(pkg, "Files", "Data", d, "content.rtf")).filter((p) => existsSync(p));
    assert.ok(texts.some((p) => readFileSync(p, "utf8").includes("The ferry docked at dawn; Zo\\uc0\\u235  carried the bell.")));
    assert.equal(readFileSync(join(pkg, "Files", "version.txt"), "utf8"), "23");

    // The Manuscript's Export menu writes the same package.
    await driver.findElement(By.css(".qm-tb-view.is-manuscript")).click();
    await (
      await waitFor("the Manuscript's Export", async () => (await driver.findElements(By.css('button[title="Export this manuscript"]')))[0])
    ).click();
    const item = await waitFor("its Scrivener Project", async () => {
      for (const b of await driver.findElements(By.css('.qm-ms-export [role="menuitem"]')))
        if ((await b.getAttribute("textContent")).startsWith("Scrivener Project")) return b;
      return null;
    });
    await item.click();
    await answerSaveDialog(wid, join(dirs.home, "From Manuscript.scriv"));
    const again = join(dirs.home, "From Manuscript.scriv", "From Manuscript.scrivx");
    await waitFor("the second package", () => existsSync(again));
    assert.equal(readFileSync(again, "utf8").match(/<BinderItem /g)?.length, project.match(/<BinderItem /g)?.length);
  });
});
