// The native save dialog of a running application, found by its window name.
import { pressKeys, typeText } from "./keys.mjs";
import { dialogWindowNamed } from "./openDialog.mjs";
import { sleep } from "./wait.mjs";

/** The save dialog's window: a visible window other than the main one whose name says save. */
export function saveDialogWindow(mainId) {
  return dialogWindowNamed(mainId, /save/i, "the save dialog");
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
