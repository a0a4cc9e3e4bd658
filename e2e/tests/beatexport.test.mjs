// A beat leaves the Beat Writer as a Word document: Export ▸ Word document
// through the native save dialog, and LibreOffice reads the file back as
// the beat's title and prose.
import { strict as assert } from "node:assert";
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { clickTool } from "../lib/beatTools.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { mainWindow } from "../lib/keys.mjs";
import { answerSaveDialog } from "../lib/saveDialog.mjs";
import { oneScene } from "../lib/spelling.mjs";
import { waitFor } from "../lib/wait.mjs";

const PROSE = "<p>The ferry left at dawn.</p><p>Nobody on the quay <em>waved</em>.</p>";

describe("exporting a beat", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("saves a Word document that LibreOffice reads as the beat", async () => {
    const project = oneScene({
      boardId: "0c8a4e21-7b3d-4f6a-9e12-5d4c3b2a1f09",
      containerId: "1d9b5f32-8c4e-4a7b-8f23-6e5d4c3b2a10",
      name: "The Ferry",
      title: "Dawn Crossing",
      prose: PROSE,
    });
    const { driver, dirs } = await launchWithProject(running, project, "The Ferry.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openBeatWriter(driver, 0);
    const wid = (await mainWindow(dirs)).id;

    await clickTool(driver, "Export");
    const word = await waitFor("the Word choice", async () => {
      for (const b of await driver.findElements(By.css('[aria-label="Export this beat"] button')))
        if ((await b.getAttribute("textContent")).startsWith("Word document")) return b;
      return null;
    });
    await word.click();

    const path = join(dirs.home, "dawn-crossing.docx");
    await answerSaveDialog(wid, path);
    await waitFor("the Word file", () => existsSync(path) && readFileSync(path).length > 0);
    assert.equal(readFileSync(path).subarray(0, 2).toString(), "PK");

    execFileSync(
      "soffice",
      [
        "--headless",
        `-env:UserInstallation=file://${join(dirs.home, "lo-profile")}`,
        "--convert-to",
        "txt:Text",
        "--outdir",
        dirs.home,
        path,
      ],
      {
        stdio: "ignore",
        timeout: 120_000,
      },
    );
    const text = readFileSync(join(dirs.home, "dawn-crossing.txt"), "utf8");
    assert.match(text, /The ferry left at dawn\./);
    assert.match(text, /Nobody on the quay waved\./);
  });
});
