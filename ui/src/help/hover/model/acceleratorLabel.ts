// An accelerator as the hover card's pill shows it.

import { chordSymbols } from "../../../settings/dialog/model";

/** "CmdOrCtrl+Shift+K" as "⌘⇧K"; empty for no accelerator. */
export function acceleratorLabel(accelerator: unknown): string {
  return typeof accelerator === "string" && accelerator.trim() !== "" ? chordSymbols(accelerator.trim()) : "";
}
