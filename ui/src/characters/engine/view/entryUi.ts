// The panel's own state of the three entry lists: each list's view, its open
// add form with the chosen category and text, and the one expanded entry.

import { ENTRY_KINDS, type EntryKind, type EntryView } from "../model";

export interface EntryUi {
  views: Record<EntryKind, EntryView>;
  forms: Record<EntryKind, boolean>;
  choices: Record<EntryKind, string>;
  texts: Record<EntryKind, string>;
  /** The id of the expanded entry, with its kind. */
  expanded: { kind: EntryKind; id: unknown } | null;
}

export type EntryUiUpdate = (change: (ui: EntryUi) => EntryUi) => void;

function each<T>(f: (k: EntryKind) => T): Record<EntryKind, T> {
  return { facts: f("facts"), backstory: f("backstory"), motivations: f("motivations") };
}

/** The lists as a newly selected character starts them; `views` are kept from before when given. */
export function freshEntryUi(views?: Record<EntryKind, EntryView>): EntryUi {
  return {
    views: views ?? { facts: "timeline", backstory: "timeline", motivations: "grouped" },
    forms: each(() => false),
    choices: each((k) => ENTRY_KINDS[k].defaultChoice),
    texts: each(() => ""),
    expanded: null,
  };
}
