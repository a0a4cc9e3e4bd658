// The project's date zones: named stretches of story time. Read from the file
// through `normaliseZones`; every change is a plain function giving the next list.

import { newZoneColour, nextZoneColour, zoneColourAt } from "./zonePalette";

export interface StoryZone {
  id: string;
  name: string;
  color: string;
  sortKey: number;
}

/** The longest zone name kept. */
export const ZONE_NAME_LIMIT = 120;

const isRecord = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);

/**
 * The zones of a stored value: entries without a usable id, and repeats of
 * an id, are dropped; a missing name, colour or sort key is filled in.
 */
export function normaliseZones(value: unknown): StoryZone[] {
  if (!Array.isArray(value)) return [];
  const out: StoryZone[] = [];
  const seen = new Set<string>();
  for (const raw of value) {
    if (!isRecord(raw) || typeof raw.id !== "string" || raw.id.trim() === "" || seen.has(raw.id)) continue;
    seen.add(raw.id);
    const name = typeof raw.name === "string" ? raw.name.trim().slice(0, ZONE_NAME_LIMIT) : "";
    out.push({
      id: raw.id,
      name,
      color: typeof raw.color === "string" && raw.color.trim() !== "" ? raw.color.trim() : zoneColourAt(out.length),
      sortKey: typeof raw.sortKey === "number" && Number.isFinite(raw.sortKey) ? raw.sortKey : (out.length + 1) * 10,
    });
  }
  return out;
}

/** The zones with a new one named `name` (trimmed) at the end of the sort keys; unchanged for a blank name. */
export function addZone(zones: readonly StoryZone[], name: string, now: number): StoryZone[] {
  const clean = name.trim().slice(0, ZONE_NAME_LIMIT);
  if (clean === "") return [...zones];
  const top = zones.reduce((m, z) => Math.max(m, z.sortKey), 0);
  let id = `zone-${now}`;
  for (let k = 2; zones.some((z) => z.id === id); k++) id = `zone-${now}-${k}`;
  return [...zones, { id, name: clean, color: newZoneColour(zones.map((z) => z.color)), sortKey: zones.length === 0 ? 10 : top + 10 }];
}

/** The zones with one renamed; a blank name keeps the old one. */
export function renameZone(zones: readonly StoryZone[], id: string, name: string): StoryZone[] {
  const clean = name.trim().slice(0, ZONE_NAME_LIMIT);
  return zones.map((z) => (z.id === id && clean !== "" ? { ...z, name: clean } : z));
}

/** The zones with one moved on to the next palette colour after the one it draws in. */
export function recolourZone(zones: readonly StoryZone[], id: string): StoryZone[] {
  return zones.map((z) => (z.id === id ? { ...z, color: nextZoneColour(z.color) } : z));
}

/** The zones without one. */
export function withoutZone(zones: readonly StoryZone[], id: string): StoryZone[] {
  return zones.filter((z) => z.id !== id);
}
