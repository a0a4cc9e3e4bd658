// The shortcuts record's writing commands; reading it is `hostGetShortcuts`.

import { invoke } from "./transport";

/** Writes the whole record and applies its menu accelerators. Rejects with the shell's text. */
export async function hostSaveShortcuts(config: Record<string, unknown>): Promise<void> {
  await invoke("save_shortcuts", { config });
}

/** Puts every shortcut back to its default and answers the default record. Rejects with the shell's text. */
export function hostResetShortcuts(): Promise<Record<string, unknown>> {
  return invoke<Record<string, unknown>>("reset_shortcuts");
}
