// The cast list of the panel: in Hierarchy mode the names by tier under their
// headings, in A-Z mode alphabetically; each name's tier badge, and the tier
// menu with what it ticks and refuses.

import {
  MAX_PROTAGONISTS,
  addProtagonist,
  castTiers,
  setAutomatic,
  setCharacterZone,
  type CastZones,
  type CharOrder,
  type CountOf,
} from "../../model";

export type Tier = "protagonist" | "main" | "secondary" | "extras";
export type TierChoice = Tier | "automatic";

export const TIER_WORDS: Readonly<Record<Tier, string>> = {
  protagonist: "Protagonist",
  main: "Main",
  secondary: "Secondary",
  extras: "Extras",
};

const HEADINGS: Readonly<Record<Tier, string>> = {
  protagonist: "Protagonists",
  main: "Main",
  secondary: "Secondary",
  extras: "Extras",
};

export const TIER_BADGES: Readonly<Record<Tier, { letter: string; color: string }>> = {
  protagonist: { letter: "P", color: "#e2b04a" },
  main: { letter: "M", color: "#8baede" },
  secondary: { letter: "S", color: "#22d3ee" },
  extras: { letter: "E", color: "#94a3b8" },
};

export type CastRow = { kind: "heading"; label: string } | { kind: "name"; name: string; tier: Tier | null };

const TIER_ORDER: readonly Tier[] = ["protagonist", "main", "secondary", "extras"];

/** The rows of the cast list. */
export function castRows(mode: CharOrder["mode"], cast: readonly string[], zones: CastZones): CastRow[] {
  if (mode === "alpha") return [...cast].sort((a, b) => a.localeCompare(b)).map((name) => ({ kind: "name", name, tier: null }));
  const tiers = castTiers(zones);
  const rows: CastRow[] = [];
  for (const tier of TIER_ORDER) {
    const names = tiers[tier];
    if (names.length === 0) continue;
    const label = tier === "protagonist" && zones.protagonistsAuto ? "Protagonists · automatic" : HEADINGS[tier];
    rows.push({ kind: "heading", label }, ...names.map((name): CastRow => ({ kind: "name", name, tier })));
  }
  return rows;
}

/** The tier a name stands in now. */
export function tierOf(name: string, zones: CastZones): Tier {
  if (zones.protagonists.includes(name)) return "protagonist";
  if (zones.zones.secondary.includes(name)) return "secondary";
  if (zones.zones.extras.includes(name)) return "extras";
  return "main";
}

/** True when the name was placed from its scene count rather than by the writer. */
export function placedAutomatically(name: string, zones: CastZones): boolean {
  return zones.protagonists.includes(name) ? zones.protagonistsAuto : zones.auto.has(name);
}

/** The badge's title. */
export function tierTitle(name: string, zones: CastZones): string {
  const word = TIER_WORDS[tierOf(name, zones)];
  return placedAutomatically(name, zones)
    ? `${word}, from the number of scenes they're in. Click to choose a role.`
    : `${word}, set by you. Click to choose a role.`;
}

export interface TierMenuItem {
  choice: TierChoice;
  label: string;
  ticked: boolean;
  disabled: boolean;
  title?: string;
}

/** The tier menu of one name. */
export function tierMenu(name: string, zones: CastZones): TierMenuItem[] {
  const auto = placedAutomatically(name, zones);
  const tier = tierOf(name, zones);
  const full = zones.protagonists.length >= MAX_PROTAGONISTS && tier !== "protagonist";
  const items: TierMenuItem[] = TIER_ORDER.map((t) => ({
    choice: t,
    label: TIER_WORDS[t],
    ticked: !auto && tier === t,
    disabled: t === "protagonist" && full,
    title: t === "protagonist" && full ? "There are already 3 protagonists." : undefined,
  }));
  items.push({
    choice: "automatic",
    label: "Automatic",
    ticked: auto,
    disabled: false,
    title: "Worked out from the number of scenes they're in.",
  });
  return items;
}

/** The cast order after a choice in the tier menu. */
export function chooseTier(order: CharOrder, name: string, choice: TierChoice, cast: readonly string[], count: CountOf): CharOrder {
  if (choice === "automatic") return setAutomatic(order, name);
  if (choice === "protagonist") return addProtagonist(order, name, cast, count);
  return setCharacterZone(order, name, choice, cast, count);
}
