// The menu's answers whose features are not in the interface yet. Each is a
// named no-op kept here, in one place, so the menu choice arrives, is
// recognised and does nothing rather than something made up; a feature that
// lands replaces its entry by passing its own implementation to the binding.

import type { MenuActions } from "./menuAnswerFor";

function notYet(): void {
  // Nothing to open yet.
}

/** The actions not built yet, each a no-op. */
export const NOT_YET_ACTIONS = {
  // Planner dialogs and panels.
  history: notYet,
  starterBar: notYet,
  // Board edits and quick adds.
  // Examples and the tour.
} satisfies Partial<MenuActions>;
