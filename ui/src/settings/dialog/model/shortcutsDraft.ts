// The shortcuts editor's decisions, apart from its screen: what recording a
// chord on a row does to the draft, and when the draft may be saved.

import { isReservedChord, sameChord } from "./chords";
import { SHORTCUT_ROWS, UNLISTED_SHORTCUTS, type ShortcutRow } from "./shortcutCatalogue";

/** The shortcuts record as the shell answers it: "version" and a chord or null per field. */
export type ShortcutsRecord = Record<string, unknown>;

/** The in-page event raised after shortcuts are saved or reset; its listeners fetch them again. */
export const SHORTCUTS_CHANGED_EVENT = "qm-shortcuts-changed";

/** The refusal of a reserved chord. */
export const RESERVED_TEXT = "Reserved by macOS or Quillmere";

const EVERY_FIELD: readonly ShortcutRow[] = [...SHORTCUT_ROWS, ...UNLISTED_SHORTCUTS];

/** The chord a record holds for `key`, or null. */
export function chordIn(record: ShortcutsRecord, key: string): string | null {
  const v = record[key];
  return typeof v === "string" && v !== "" ? v : null;
}

/**
 * The field other than `key` whose chord in `record` is `chord`, or null.
 * Every chord field counts, listed or not, as in the shell's own test; the
 * comparison also folds aliases and modifier order, which the menu treats
 * as one chord.
 */
export function fieldHolding(record: ShortcutsRecord, key: string, chord: string): ShortcutRow | null {
  for (const row of EVERY_FIELD) {
    if (row.key !== key && sameChord(chordIn(record, row.key), chord)) return row;
  }
  return null;
}

/** What recording `chord` on the row `key` gives: the draft and the row's error, if any. */
export function recordChord(draft: ShortcutsRecord, key: string, chord: string): { draft: ShortcutsRecord; error: string | null } {
  if (isReservedChord(chord)) return { draft, error: RESERVED_TEXT };
  const holder = fieldHolding(draft, key, chord);
  if (holder) return { draft, error: `Already used by ${holder.label}` };
  return { draft: { ...draft, [key]: chord }, error: null };
}

/** Whether Save is offered: the draft differs from the saved record and no row shows an error. */
export function canSaveDraft(saved: ShortcutsRecord | null, draft: ShortcutsRecord | null, errors: Record<string, string>): boolean {
  if (!saved || !draft) return false;
  if (Object.keys(errors).length > 0) return false;
  return JSON.stringify(draft) !== JSON.stringify(saved);
}
