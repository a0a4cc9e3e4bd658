// The native View menu seen from outside: a capture of it open, so a test
// can compare check marks, and choosing one of its items by the keyboard.
import { openMenus, pressKeys, steadyCapture } from "./keys.mjs";
import { waitFor } from "./wait.mjs";

/** Opens the View menu, the fifth of the bar, one title at a time; each step waits for the next menu to show. */
async function openViewMenu(wid) {
  let menu = null;
  for (const key of ["F10", "Right", "Right", "Right", "Right"]) {
    const before = menu;
    await pressKeys(wid, key);
    menu = await waitFor(`the menu after ${key}`, () => {
      const open = openMenus(wid);
      return open.length === 1 && open[0] !== before ? open[0] : null;
    });
  }
  return menu;
}

/**
 * A capture of the open View menu (every menu has its own window), taken
 * once its picture holds still; the menu is closed again afterwards.
 */
export async function captureViewMenu(wid) {
  const menu = await openViewMenu(wid);
  const picture = await steadyCapture(menu, "the View menu drawn");
  await pressKeys(wid, "Escape", "Escape", "Escape");
  await waitFor("the menus to close", () => openMenus(wid).length === 0);
  return picture;
}

/** Chooses the View menu's `n`-th selectable item (1 is the first; separators and disabled items do not count). */
export async function chooseViewItem(wid, n) {
  await openViewMenu(wid);
  await pressKeys(wid, ...Array.from({ length: n }, () => "Down"), "Return");
  await waitFor("the menus to close", () => openMenus(wid).length === 0);
}
