// An editor's pass brought back from Word in the real window: Compile for
// Review of a saved project through the native save dialog, the copy edited
// by LibreOffice with change tracking on, then Import Revisions from Word
// shows the insertion with its author; the scene is accepted into Draft 2,
// applied into a new file, and that file holds the new draft with the old
// text kept as a version.

import { strict as assert } from "node:assert";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { mainWindow } from "../lib/keys.mjs";
import { chooseInOpenDialog } from "../lib/openDialog.mjs";
import { compileForReview, editInLibreOffice, menuChoice, reviewProject } from "../lib/reviewCopy.mjs";
import { answerSaveDialog } from "../lib/saveDialog.mjs";
import { waitFor } from "../lib/wait.mjs";

const BOARD_ID = "7d3e4f5a-6b7c-4d8e-9f0a-1b2c3d4e5f60";
const project = reviewProject(BOARD_ID, "Harbour Lights", [
  { title: "Arrival", note: "<p>The ferry came in late, and the quay lamps were already lit.</p>" },
  { title: "Departure", note: "<p>They left at dawn with the gulls behind them.</p>" },
]);

const buttonNamed = (driver, label) =>
  waitFor(`the "${label}" button`, async () => {
    for (const b of await driver.findElements(By.css("button")))
      if ((await b.getText()).trim() === label && (await b.isEnabled())) return b;
    return null;
  });

describe("Word revisions", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("brings an editor's tracked insertion back as Draft 2 in a new file, the old text kept as a version", async () => {
    const { driver, dirs, path } = await launchWithProject(running, project, "Harbour Lights.qlmr");
    const wid = (await mainWindow(dirs)).id;
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);

    // Compile for Review, then the editor's pass with change tracking on.
    const sent = join(dirs.home, "Harbour Lights.docx");
    await compileForReview(driver, wid, path, sent);
    const edited = join(dirs.home, "Harbour Lights edited.docx");
    editInLibreOffice(sent, edited, "Ann Editor", [{ after: "The ferry came in late", insert: " and slowly" }]);

    // Import Revisions from Word: the insertion with its author.
    await menuChoice(driver, "host-file-import-word");
    await chooseInOpenDialog(wid, edited);
    const view = await waitFor("the editorial changes", async () => (await driver.findElements(By.css(".qm-edchanges")))[0] ?? null);
    const summary = await view.findElement(By.css(".qm-edchanges-summary")).getText();
    assert.match(summary, /^1 scene came back from Ann Editor · 0 of 1 reviewed$/);
    const inserted = await view.findElement(By.css(".qm-edchanges-ins"));
    assert.equal((await inserted.getText()).trim(), "and slowly");
    assert.equal(await inserted.getAttribute("title"), "Inserted by Ann Editor");

    // Accept into Draft 2, apply, and give the new file its name.
    await (await buttonNamed(driver, "Accept into Draft 2")).click();
    await buttonNamed(driver, "Accepted ✓");
    await (await buttonNamed(driver, "Apply 1 accepted")).click();
    await (await buttonNamed(driver, "Write 1 into the book")).click();
    const passed = join(dirs.home, "Harbour Lights editorial.qlmr");
    await answerSaveDialog(wid, passed);
    // The project holds an export's record, so Save As asks what the new file includes: all of it.
    await (
      await waitFor(
        "the file's contents question",
        async () => (await driver.findElements(By.xpath("//*[contains(@class,'qm-includes-sheet')]//button[normalize-space()='Save']")))[0],
      )
    ).click();
    await waitFor("the view to close", async () => ((await driver.findElements(By.css(".qm-edchanges"))).length === 0 ? true : null));
    await menuChoice(driver, "host-file-save");

    const file = await waitFor("the new file with the new draft", () => {
      if (!existsSync(passed)) return null;
      const json = JSON.parse(readFileSync(passed, "utf8"));
      const board = json.planners.find((b) => b.id === BOARD_ID);
      return board?.notes?.[0]?.includes("and slowly") ? { json, board } : null;
    });
    assert.equal(file.board.statuses[0], "draft2");
    assert.match(file.board.notes[0], /The ferry came in late and slowly, and the quay lamps were already lit\./);
    assert.equal(file.board.notes[1].includes("They left at dawn"), true, "the scene nobody edited stays as it was");
    const versions = Object.values(file.json.beatVersions ?? {}).flat();
    const kept = versions.find((v) => v.stage === "draft1");
    assert.ok(kept, "the text it had is kept as Draft 1");
    assert.match(kept.html, /The ferry came in late, and the quay lamps/);
    assert.doesNotMatch(kept.html, /and slowly/);
    assert.doesNotMatch(readFileSync(path, "utf8"), /and slowly/, "the file the copy was sent from keeps its text");
  });
});
