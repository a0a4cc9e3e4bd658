// The merge of a collaborator's copy in the real window: the dialog's text and
// buttons, merging into a new file, and a collaborator's copy as it comes back.
import { existsSync, readFileSync } from "node:fs";
import { By } from "selenium-webdriver";
import { pressKeys } from "./keys.mjs";
import { answerSaveDialog } from "./saveDialog.mjs";
import { readProject, sleep, waitFor } from "./wait.mjs";

/** Waits for the dialogs to stop moving: a card rises into place as it opens. */
export const settled = (driver) =>
  waitFor("the dialogs to settle", () => driver.executeScript("return document.getAnimations().every((a) => a.playState !== 'running')"));

export const mergeText = (driver) => driver.executeScript("const m = document.querySelector('.qm-merge'); return m ? m.innerText : ''");

export async function clickButton(driver, label) {
  await waitFor(`the button "${label}"`, async () => {
    const buttons = await driver.findElements(By.xpath(`//button[normalize-space()='${label}']`));
    if (buttons.length === 0) return false;
    try {
      await buttons[0].click();
      return true;
    } catch (err) {
      if (err.name === "ElementNotInteractableError" || err.name === "ElementClickInterceptedError") return false;
      throw err;
    }
  });
}

/** "Merge (N)", Save As answered with `path`, then Ctrl+S: the merge leaves the project unsaved on its new file. */
export async function mergeIntoNewFile(driver, wid, path) {
  await (await driver.findElement(By.xpath("//button[starts-with(normalize-space(),'Merge (')]"))).click();
  await answerSaveDialog(wid, path);
  // A project holding material a copy could leave out is asked "What this file includes" first: all of it stays.
  const copied = await waitFor("the Save As", async () => {
    if (existsSync(path) && readProject(path).planners) return readFileSync(path, "utf8");
    const [save] = await driver.findElements(By.xpath("//*[contains(@class,'qm-includes-sheet')]//button[normalize-space()='Save']"));
    if (save) await save.click();
    return null;
  });
  await sleep(1000);
  await pressKeys(wid, "ctrl+s");
  return waitFor("the merged project saved", () => {
    const text = readFileSync(path, "utf8");
    return text !== copied && JSON.parse(text);
  });
}

/** Bo's copy as Bo sends it back: scene 2 rewritten, a scene after it, a story question, under Bo's name (with `notes`). */
export function bosCopy(anasCopy, notes = null) {
  const copy = structuredClone(anasCopy);
  const b = copy.planners[0];
  const count = b.slotIds.length;
  // Every per-slot list of the board takes the new scene's place after scene 2.
  for (const [key, list] of Object.entries(b)) if (Array.isArray(list) && list.length === count) list.splice(2, 0, null);
  b.slotIds[2] = -1;
  b.slotUids[2] = "bo-boat-scene";
  b.titles[2] = "The boat";
  b.notes[2] = "<p>A boat waits below the quay.</p>";
  b.notes[1] = "<p>Ana reads the letter twice, then burns it.</p>";
  copy.storyQuestions = [
    ...(copy.storyQuestions ?? []),
    { id: "sq-bo-letter", text: "Who sent the letter?", type: "central", status: "open" },
  ];
  copy.collaborator = { name: "Bo", createdAt: "2025-03-02T10:00:00.000Z", ...(notes ? { sessionNotes: notes } : {}) };
  return copy;
}
