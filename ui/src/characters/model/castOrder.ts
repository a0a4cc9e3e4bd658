// The cast ranked into up to three protagonists and three importance zones.
// Names the writer placed by hand are kept in the cast-order record; every
// other name is placed from the number of scenes it appears in.

import { isPlainObject } from "../../kit/json";

export type Zone = "main" | "secondary" | "extras";
export const ZONES: readonly Zone[] = ["main", "secondary", "extras"];
export const MAX_PROTAGONISTS = 3;

/** The stored cast order. */
export interface CharOrder {
  mode: "manual" | "alpha";
  zones: Record<Zone, string[]>;
  protagonists?: string[];
}

/** The cast as ranked now. */
export interface CastZones {
  zones: Record<Zone, string[]>;
  /** Names placed automatically. */
  auto: ReadonlySet<string>;
  protagonists: string[];
  protagonistsAuto: boolean;
}

/** The cast in rank order by tier; `main` leaves the protagonists out. */
export interface CastTiers {
  protagonist: string[];
  main: string[];
  secondary: string[];
  extras: string[];
}

export type CountOf = (name: string) => number;

export function emptyCharOrder(): CharOrder {
  return { mode: "manual", zones: { main: [], secondary: [], extras: [] } };
}

const isName = (v: unknown): v is string => typeof v === "string" && v !== "";

/** A stored cast order read back: no name twice in the zones, at most three protagonists, "manual" unless exactly "alpha". */
export function normaliseCharOrder(value: unknown): CharOrder {
  const v = isPlainObject(value) ? value : {};
  const zones = isPlainObject(v.zones) ? v.zones : {};
  const kept = new Set<string>();
  const out = emptyCharOrder();
  for (const zone of ZONES) {
    const list = Array.isArray(zones[zone]) ? (zones[zone] as unknown[]) : [];
    for (const name of list) {
      if (!isName(name) || kept.has(name)) continue;
      kept.add(name);
      out.zones[zone].push(name);
    }
  }
  if (Array.isArray(v.protagonists)) {
    const protagonists = [...new Set(v.protagonists.filter(isName))].slice(0, MAX_PROTAGONISTS);
    if (protagonists.length > 0) out.protagonists = protagonists;
  }
  if (v.mode === "alpha") out.mode = "alpha";
  return out;
}

function byCount(names: Iterable<string>, count: CountOf): string[] {
  return [...names].sort((a, b) => count(b) - count(a) || a.localeCompare(b));
}

/** The protagonists chosen from the counts: those within 90 % of the top count, at most three. */
function autoProtagonists(candidates: Iterable<string>, count: CountOf): string[] {
  const sorted = byCount(candidates, count);
  const top = sorted.length > 0 ? count(sorted[0]) : 0;
  if (top <= 0) return [];
  return sorted.filter((n) => count(n) >= 0.9 * top).slice(0, MAX_PROTAGONISTS);
}

/** The protagonists now and whether they were chosen automatically. */
function currentProtagonists(order: CharOrder, cast: readonly string[], count: CountOf): { list: string[]; auto: boolean } {
  const inCast = new Set(cast);
  const chosen = (order.protagonists ?? []).filter((n) => inCast.has(n)).slice(0, MAX_PROTAGONISTS);
  if (chosen.length > 0) return { list: chosen, auto: false };
  const placedLower = new Set([...order.zones.secondary, ...order.zones.extras]);
  return {
    list: autoProtagonists(
      cast.filter((n) => !placedLower.has(n)),
      count,
    ),
    auto: true,
  };
}

/** Every cast name's zone when placed by count alone. */
function automaticZones(cast: readonly string[], count: CountOf): Map<string, Zone> {
  const sorted = byCount(cast, count);
  const out = new Map<string, Zone>();
  const top = sorted.length > 0 ? count(sorted[0]) : 0;
  if (top <= 0) {
    for (const n of sorted) out.set(n, "main");
    return out;
  }
  let step = 0;
  sorted.forEach((name, i) => {
    const c = count(name);
    if (i > 0 && step < 2 && c < (2 / 3) * count(sorted[i - 1])) step++;
    out.set(name, c === 0 || c < 0.1 * top ? "extras" : ZONES[step]);
  });
  return out;
}

/** The cast placed in zones, with the protagonists at the front of `main`. */
export function computeCastZones(order: CharOrder, cast: readonly string[], count: CountOf): CastZones {
  const inCast = new Set(cast);
  const placed = new Set<string>();
  const zones: Record<Zone, string[]> = { main: [], secondary: [], extras: [] };
  for (const zone of ZONES) {
    for (const name of order.zones[zone]) {
      if (!inCast.has(name) || placed.has(name)) continue;
      placed.add(name);
      zones[zone].push(name);
    }
  }
  const auto = new Set(cast.filter((n) => !placed.has(n)));
  const automatic = automaticZones(cast, count);
  for (const name of byCount(auto, count)) zones[automatic.get(name) ?? "main"].push(name);
  const protagonists = currentProtagonists(order, cast, count);
  const chosen = new Set(protagonists.list);
  for (const zone of ZONES) zones[zone] = zones[zone].filter((n) => !chosen.has(n));
  zones.main = [...protagonists.list, ...zones.main];
  return { zones, auto, protagonists: protagonists.list, protagonistsAuto: protagonists.auto };
}

/** The four tiers of a ranked cast; joined in order they are the cast rank. */
export function castTiers(result: CastZones): CastTiers {
  const chosen = new Set(result.protagonists);
  return {
    protagonist: [...result.protagonists],
    main: result.zones.main.filter((n) => !chosen.has(n)),
    secondary: [...result.zones.secondary],
    extras: [...result.zones.extras],
  };
}

/** The cast rank: protagonists, then main, secondary and extras. */
export function castRank(result: CastZones): string[] {
  const t = castTiers(result);
  return [...t.protagonist, ...t.main, ...t.secondary, ...t.extras];
}

function withoutName(zones: Record<Zone, string[]>, name: string): Record<Zone, string[]> {
  return {
    main: zones.main.filter((n) => n !== name),
    secondary: zones.secondary.filter((n) => n !== name),
    extras: zones.extras.filter((n) => n !== name),
  };
}

/** Puts a character in a zone by hand; a protagonist moved out leaves the others (or the automatic choice without it) as hand-chosen. */
export function setCharacterZone(order: CharOrder, name: string, zone: Zone, cast: readonly string[], count: CountOf): CharOrder {
  const out: CharOrder = { ...order, zones: withoutName(order.zones, name) };
  const current = currentProtagonists(order, cast, count).list;
  if (current.includes(name)) {
    let next = current.filter((n) => n !== name);
    if (next.length === 0) {
      const lower = new Set([...order.zones.secondary, ...order.zones.extras, name]);
      next = autoProtagonists(
        cast.filter((n) => !lower.has(n)),
        count,
      );
    }
    out.protagonists = next;
  }
  out.zones[zone] = [...out.zones[zone], name];
  return out;
}

/** Makes a character a protagonist ("Protagonist" in the Character Engine); nothing changes when it is one or three are chosen. */
export function addProtagonist(order: CharOrder, name: string, cast: readonly string[], count: CountOf): CharOrder {
  const current = currentProtagonists(order, cast, count).list;
  if (current.includes(name) || current.length >= MAX_PROTAGONISTS) return order;
  return { ...order, protagonists: [...current, name] };
}

/** Toggles a protagonist (the Character Map): the only one stays, a fourth is refused. */
export function toggleProtagonist(order: CharOrder, name: string, cast: readonly string[], count: CountOf): CharOrder {
  const current = currentProtagonists(order, cast, count).list;
  if (current.includes(name)) return current.length === 1 ? order : { ...order, protagonists: current.filter((n) => n !== name) };
  return current.length >= MAX_PROTAGONISTS ? order : { ...order, protagonists: [...current, name] };
}

/** Gives a character back to automatic placement ("Automatic"). */
export function setAutomatic(order: CharOrder, name: string): CharOrder {
  const out: CharOrder = { ...order, zones: withoutName(order.zones, name) };
  if (order.protagonists) {
    const rest = order.protagonists.filter((n) => n !== name);
    if (rest.length > 0) out.protagonists = rest;
    else delete out.protagonists;
  }
  return out;
}

/** Drops a dragged name before or after a target name in the zoned list; a drop that breaks a limit changes nothing. */
export function dropIntoZone(
  order: CharOrder,
  name: string,
  target: string,
  side: "before" | "after",
  cast: readonly string[],
  count: CountOf,
): CharOrder {
  const insert = (list: string[], at: number) => {
    const next = [...list];
    next.splice(side === "before" ? at : at + 1, 0, name);
    return next;
  };
  let computed = computeCastZones(order, cast, count);
  if (computed.protagonists.includes(target)) {
    const list = computed.protagonists.filter((n) => n !== name);
    const next = insert(list, list.indexOf(target));
    return next.length > MAX_PROTAGONISTS ? order : { ...order, protagonists: next };
  }
  const zone = ZONES.find((z) => computed.zones[z].includes(target));
  if (!zone) return order;
  let base = order;
  if (computed.protagonists.includes(name)) {
    base = setCharacterZone(order, name, zone, cast, count);
    computed = computeCastZones(base, cast, count);
  }
  const chosen = new Set(computed.protagonists);
  const shown = computed.zones[zone].filter((n) => (zone === "main" ? !chosen.has(n) : true) && n !== name);
  const at = shown.indexOf(target);
  if (at < 0) return order;
  const placed = insert(shown, at);
  const cut = placed.indexOf(name);
  const list = [...placed.slice(0, cut + 1), ...placed.slice(cut + 1).filter((n) => !computed.auto.has(n))];
  const inZone = new Set(list);
  const zones = { ...base.zones };
  for (const z of ZONES) zones[z] = z === zone ? list : base.zones[z].filter((n) => !inZone.has(n));
  return { ...base, zones };
}
