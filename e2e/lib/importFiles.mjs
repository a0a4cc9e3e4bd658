// Files to bring in from the File menu: an outline, a short script, and the
// menu keys that reach their import items with a project open.

import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { By } from "selenium-webdriver";
import { launchWithProject, makeDirs } from "./app.mjs";
import { mainWindow } from "./keys.mjs";
import { trialProject } from "./trialProject.mjs";
import { waitFor } from "./wait.mjs";

// File's enabled entries with a project open: New Project, Close Project, Project Info…, Open…, Open Recent,
// Import Scrivener Project…, Import MultiMarkdown / OPML…, Import Fountain / Final Draft….
export const IMPORT_OUTLINE_KEYS = ["F10", "Right", ...Array(7).fill("Down"), "Return"];
export const IMPORT_SCRIPT_KEYS = ["F10", "Right", ...Array(8).fill("Down"), "Return"];

export const LIGHTHOUSE_OPML = `<?xml version="1.0" encoding="UTF-8"?>
<opml version="2.0"><head><title>The Lighthouse Keeper</title></head><body>
  <outline text="Chapter One">
    <outline text="Storm warning" _note="The radio crackles.&#10;&#10;She climbs the stairs."/>
    <outline text="The lamp fails" _note="&lt;script&gt;alert(1)&lt;/script&gt; stays as text."/>
  </outline>
  <outline text="Chapter Two"><outline text="A boat in the dark"/></outline>
  <outline text="Chapter Three"><outline text="Morning"/></outline>
</body></opml>
`;

export const NIGHT_FERRY_FOUNTAIN = `Title: Night Ferry
Author: Ann Lee
Contact: ann@example.org

INT. KITCHEN - NIGHT

Steam rises from the kettle.

BOB
Tea?

MARY ^
(tired)
Please. [[check this line]]

EXT. PIER - DAY

Gulls over grey water.

CUT TO:

INT. FERRY CABIN - CONTINUOUS

BOB
We made it.
`;

/**
 * Opens the trial project with autosave off, so that every write to its file an import test sees is one an import made
 * (autosave would otherwise save the open project's pending changes while a file dialog is up). Gives the driver, the
 * project's path and dirs, the main window's id and the file as it was.
 */
export async function launchTrialForImport(running) {
  const dirs = makeDirs();
  mkdirSync(dirs.appData, { recursive: true });
  writeFileSync(join(dirs.appData, "qm-settings-v1.json"), JSON.stringify({ version: 1, autosave: { enabled: false } }));
  const { driver, path } = await launchWithProject(running, trialProject(), "Trial.qlmr", dirs);
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
  const wid = (await mainWindow(dirs)).id;
  return { driver, path, dirs, wid, before: readFileSync(path, "utf8") };
}

/** Answers the unsaved-work question with "Open without Saving" when it is asked. */
export const discardIfAsked = (driver) =>
  driver.executeScript(`const b = [...document.querySelectorAll('[role="alertdialog"] button')].find((e) => e.textContent.includes("without Saving"));
    b?.click();`);
