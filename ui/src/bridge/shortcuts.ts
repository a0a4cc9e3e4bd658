// The shortcuts record's writing commands (reading it is `hostGetShortcuts`),
// and the hold on the menu's keys while the editor records a chord.

import { IS_DESKTOP } from "./desktop";
import { invoke } from "./transport";

/** Writes the whole record and applies its menu accelerators. Rejects with the shell's text. */
export async function hostSaveShortcuts(config: Record<string, unknown>): Promise<void> {
  await invoke("save_shortcuts", { config });
}

/** Puts every shortcut back to its default and answers the default record. Rejects with the shell's text. */
export function hostResetShortcuts(): Promise<Record<string, unknown>> {
  return invoke<Record<string, unknown>>("reset_shortcuts");
}

/** Holds the menu's keys (true) so every key press reaches the page, or gives them back; a failure leaves the menu as it is. */
export async function hostHoldMenuKeys(held: boolean): Promise<void> {
  if (!IS_DESKTOP) return;
  try {
    await invoke("plugin:menu|hold_keys", { held });
  } catch {
    // The menu keeps its keys; a chord it answers then runs instead of being recorded.
  }
}
