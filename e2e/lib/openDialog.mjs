// The native open dialog of a running application, answered with a path
// typed into its location field.
import { execFileSync } from "node:child_process";
import { pressKeys, typeText } from "./keys.mjs";
import { sleep, waitFor } from "./wait.mjs";

function visibleWindows() {
  try {
    return execFileSync("xdotool", ["search", "--onlyvisible", "--name", "."], { encoding: "utf8" }).split("\n").filter(Boolean);
  } catch {
    return [];
  }
}

/** A file dialog's window: a visible window other than the main one whose name matches `title`. */
export function dialogWindowNamed(mainId, title, what) {
  return waitFor(what, () => {
    for (const id of visibleWindows()) {
      if (id === mainId) continue;
      const name = execFileSync("xdotool", ["getwindowname", id], { encoding: "utf8" }).trim();
      if (title.test(name)) return id;
    }
    return null;
  });
}

/** The open dialog's window, named by `title`. */
export function openDialogWindow(mainId, title = /open/i) {
  return dialogWindowNamed(mainId, title, "the open dialog");
}

/**
 * Types `path` into the location field of the open dialog named by `title` and opens it. The field
 * may still hold the last path typed, so it is emptied first; a completion popup may take the first Return.
 */
export async function chooseInOpenDialog(mainId, path, title = /open/i) {
  const chooser = await openDialogWindow(mainId, title);
  await sleep(800);
  await pressKeys(chooser, "ctrl+l");
  await sleep(300);
  await pressKeys(chooser, "ctrl+a", "BackSpace");
  typeText(chooser, path);
  await sleep(600);
  await pressKeys(chooser, "Return");
  for (let tries = 0; tries < 4; tries++) {
    await sleep(600);
    if (!visibleWindows().includes(chooser)) return;
    await pressKeys(chooser, "Return");
  }
}
