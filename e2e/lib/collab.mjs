// Collaboration copies in the real window: a writer's project, Save for
// Collaboration through its dialog and the native save dialog, and a file
// handed to the running copy as a desktop hands over a double-clicked one.
import { existsSync, readFileSync } from "node:fs";
import { By } from "selenium-webdriver";
import { answerSaveDialog } from "./saveDialog.mjs";
import { waitFor } from "./wait.mjs";

export const HOME_NS = "3f6d2a8e-9c41-4b7e-a5d0-6e2f1b8c4a97";
const BOARD = "c2a7e9d4-51b3-4f6a-8e0c-9d3b7a1f2e64";

/** A three-scene project as a writer's file holds it, the way A starts. */
export function harbourProject() {
  const scenes = ["The ferry comes in late.", "Ana reads the letter on the quay.", "The lamps go out one by one."];
  return {
    version: 2,
    containerId: HOME_NS,
    savedAt: "2025-03-01T09:00:00.000Z",
    planners: [
      {
        id: BOARD,
        name: "Harbour",
        slotIds: scenes.map(() => -1),
        slotUids: scenes.map((_, i) => `${BOARD}-card-${i}`),
        notes: scenes.map((s) => `<p>${s}</p>`),
        titles: ["Arrival", "The letter", "Lights out"],
        chapterTitles: ["Part One", null, null],
      },
    ],
    activeId: BOARD,
    savedBy: "1.11.7",
    features: [],
  };
}

/** The dialog of Save for Collaboration, opened as its menu item does. */
export async function openSaveForCollaboration(driver) {
  await driver.executeScript(
    "window.dispatchEvent(new CustomEvent('host-menu-command')); window.dispatchEvent(new CustomEvent('host-file-save-collab'))",
  );
  const [dialog] = await waitFor("the Save for Collaboration dialog", async () => {
    const found = await driver.findElements(By.css(".qm-collab-save"));
    return found.length > 0 ? found : null;
  });
  return dialog;
}

/** Types `name` into the open dialog's name field in place of what it held. */
export async function enterCollabName(driver, name) {
  const field = await driver.findElement(By.css(".qm-collab-save .qm-collab-name"));
  await field.clear();
  await field.sendKeys(name);
}

/** "Save File…", then the native save dialog answered with `path`; waits for the copy on disk. */
export async function saveCollabCopyAs(driver, wid, path) {
  await (await driver.findElement(By.xpath("//div[contains(@class,'qm-collab-save')]//button[normalize-space()='Save File…']"))).click();
  await answerSaveDialog(wid, path);
  return waitFor("the copy on disk", () => {
    if (!existsSync(path)) return null;
    try {
      return JSON.parse(readFileSync(path, "utf8"));
    } catch {
      return null;
    }
  });
}

/** The collaborator's-copy card, once it shows. */
export async function copyCard(driver) {
  const [card] = await waitFor("the collaborator's-copy card", async () => {
    const found = await driver.findElements(By.css(".qm-collab-copy"));
    return found.length > 0 ? found : null;
  });
  return card;
}

/** The COLLAB tag's text on the planner's toolbar, or "" without one. */
export function collabTagText(driver) {
  return driver.executeScript("return document.querySelector('.qm-collab-tag')?.textContent ?? ''");
}
