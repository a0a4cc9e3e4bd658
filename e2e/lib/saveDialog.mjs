// The native save dialog of a running application, found by its window name.
import { execFileSync } from "node:child_process";
import { pressKeys, typeText } from "./keys.mjs";
import { sleep, waitFor } from "./wait.mjs";

/** The save dialog's window: a visible window other than the main one whose name says save. */
export function saveDialogWindow(mainId) {
  return waitFor("the save dialog", () => {
    let ids = [];
    try {
      ids = execFileSync("xdotool", ["search", "--onlyvisible", "--name", "."], { encoding: "utf8" }).split("\n").filter(Boolean);
    } catch {
      return null;
    }
    const names = ids
      .filter((id) => id !== mainId)
      .map((id) => [id, execFileSync("xdotool", ["getwindowname", id], { encoding: "utf8" }).trim()]);
    return names.find(([, name]) => /save/i.test(name))?.[0] ?? null;
  });
}

/** Answers the save dialog that opens over the main window `mainId` with `path`; the dialog's window id. */
export async function answerSaveDialog(mainId, path) {
  const chooser = await saveDialogWindow(mainId);
  // The dialog takes keys once it has drawn its name field.
  await sleep(500);
  await pressKeys(chooser, "ctrl+a");
  typeText(chooser, path);
  await pressKeys(chooser, "Return");
  return chooser;
}
