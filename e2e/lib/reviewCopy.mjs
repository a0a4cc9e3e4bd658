// Compile for Review in the real window, and an editor's pass over the copy
// made by LibreOffice with change tracking on (lib/editDocx.py).
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { By } from "selenium-webdriver";
import { answerSaveDialog } from "./saveDialog.mjs";
import { waitFor } from "./wait.mjs";

const EDIT_SCRIPT = join(dirname(fileURLToPath(import.meta.url)), "editDocx.py");

/** Sends a menu choice the way the shell's menu does. */
export const menuChoice = (driver, event) =>
  driver.executeScript(`window.dispatchEvent(new CustomEvent('host-menu-command')); window.dispatchEvent(new CustomEvent('${event}'))`);

/** A one-board project of scenes ({ title, note }), every card at Draft 1. */
export function reviewProject(boardId, name, scenes) {
  return {
    version: 2,
    containerId: "8e4f5a6b-7c8d-4e9f-0a1b-2c3d4e5f6a7b",
    savedAt: "2026-12-01T09:00:00.000Z",
    planners: [
      {
        id: boardId,
        name,
        slotIds: scenes.map(() => -1),
        slotUids: scenes.map((_, k) => `${boardId}-c${k}`),
        titles: scenes.map((s) => s.title),
        notes: scenes.map((s) => s.note),
        statuses: scenes.map(() => "draft1"),
        chapterTitles: [name, ...scenes.slice(1).map(() => null)],
        writingStyle: "book",
      },
    ],
    activeId: boardId,
    savedBy: "1.11.7",
  };
}

/** File ▸ Compile for Review, written to `path` through the save dialog; resolves once the project holds the export's record. */
export async function compileForReview(driver, wid, projectPath, path) {
  await menuChoice(driver, "host-file-compile-review");
  await waitFor("the Compile dialog", async () => (await driver.findElements(By.css(".qm-compile")))[0] ?? null);
  const compile = await waitFor(
    "the Compile button",
    async () => (await driver.findElements(By.css(".qm-compile-foot button.qm-button-primary")))[0],
  );
  await compile.click();
  await answerSaveDialog(wid, path);
  await waitFor("the review copy", () => existsSync(path) && readFileSync(path).length > 0);
  await waitFor("the export's record in the project", () => /"exportSnapshots":\s*\[\s*\{/.test(readFileSync(projectPath, "utf8")));
  await waitFor("the result", async () =>
    (await driver.executeScript("return document.body.innerText")).includes("Exported, and your project was saved") ? true : null,
  );
  await driver.executeScript(
    `const close = [...document.querySelectorAll(".qm-compile button")].find((b) => /^(Close|Done|OK)$/.test(b.textContent.trim())); close?.click();`,
  );
  await waitFor("the Compile dialog to close", async () => ((await driver.findElements(By.css(".qm-compile"))).length === 0 ? true : null));
}

/** The copy at `source` edited by `author` in LibreOffice with tracking on, stored at `target` (edits as editDocx.py reads them). */
export function editInLibreOffice(source, target, author, edits) {
  execFileSync("/usr/bin/python3", [EDIT_SCRIPT, source, target, author, JSON.stringify(edits)], { stdio: "pipe", timeout: 120_000 });
  if (!existsSync(target)) throw new Error("LibreOffice wrote no edited copy");
}
