// From what a control shows to its hover-help entry: the panel titles of the
// toolbar's buttons and the More drawer's tiles, and the starter bar's card names.

import type { HoverHelpKey } from "./hoverHelpEntries";

/** Panel titles as the tools are named on their tiles. */
export const PANEL_TITLE_KEYS: Readonly<Record<string, HoverHelpKey>> = {
  Characters: "char",
  "Character Motivations": "cmm",
  Arcs: "arc",
  Locations: "location",
  Objects: "objects",
  Questions: "sq",
  "Plants & Payoffs": "pp",
  Knowledge: "kn",
  "Story Timeline": "timeline",
  Continuity: "continuity",
  "Character Map": "charMap",
  "Location Map": "locMap",
  "Stem Studio": "stemStudio",
  "Writing Techniques": "dazedLand",
  "Psychology & Emotion": "dazedSea",
  Templates: "templates",
  "Word Count": "wc",
  "Sprint Timer": "sprint",
  Filter: "filter",
  Dashboard: "dashboard",
  Today: "today",
  Schedule: "schedule",
};

/** The starter bar's card names. */
export const STARTER_CARD_KEYS: Readonly<Record<string, HoverHelpKey>> = {
  "Blank Scene Card": "blankCard",
  "Time Craft": "timeCraft",
  "Photo Card": "photoCard",
  "Note/List": "noteList",
};

/** The entry of a panel by its title, or undefined for a panel without one. */
export function hoverKeyForPanel(title: string): HoverHelpKey | undefined {
  return Object.prototype.hasOwnProperty.call(PANEL_TITLE_KEYS, title) ? PANEL_TITLE_KEYS[title] : undefined;
}

/** The entry of a starter card by its name, or undefined. */
export function hoverKeyForStarter(name: string): HoverHelpKey | undefined {
  return Object.prototype.hasOwnProperty.call(STARTER_CARD_KEYS, name) ? STARTER_CARD_KEYS[name] : undefined;
}
