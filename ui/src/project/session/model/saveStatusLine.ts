// The small line at the bottom left of the planner that says how saving
// goes: while saving, after a failure until the next success, and for a
// moment after a success or a change of the autosave setting.

import {
  STATUS_AUTOSAVED,
  STATUS_AUTOSAVE_FAILED,
  STATUS_AUTOSAVE_OFF,
  STATUS_AUTOSAVE_ON,
  STATUS_FAILED,
  STATUS_SAVED,
  STATUS_SAVING,
} from "./sessionTexts";
import type { SaveStatus } from "../contract";

/** How long the line stays after a success or a setting change. */
export const STATUS_FLASH_MS = 2500;

/** What the line is showing for a moment: the last save, or the autosave setting. */
export type StatusFlash = "saved" | "setting" | null;

/** The line's text and whether it warns. */
export interface StatusLine {
  text: string;
  warn: boolean;
}

/** Two-digit hours and minutes of a local time, on a 24-hour clock. */
export function clockTime(ms: number): string {
  const d = new Date(ms);
  return `${String(d.getHours()).padStart(2, "0")}:${String(d.getMinutes()).padStart(2, "0")}`;
}

/** The line for the current state, or null when it is hidden (no file, or nothing to say). */
export function saveStatusLine(input: {
  currentPath: string | null;
  status: SaveStatus;
  flash: StatusFlash;
  autosaveEnabled: boolean;
}): StatusLine | null {
  const { currentPath, status, flash } = input;
  if (!currentPath) return null;
  if (status.kind === "saving") return { text: STATUS_SAVING, warn: false };
  if (status.kind === "failed") return { text: status.how === "auto" ? STATUS_AUTOSAVE_FAILED : STATUS_FAILED, warn: true };
  if (flash === "saved" && status.kind === "saved" && status.at !== null) {
    return { text: `${status.how === "auto" ? STATUS_AUTOSAVED : STATUS_SAVED} ${clockTime(status.at)}`, warn: false };
  }
  if (flash !== null) return { text: input.autosaveEnabled ? STATUS_AUTOSAVE_ON : STATUS_AUTOSAVE_OFF, warn: false };
  return null;
}
