// The way editor of a route as plain data: the ways offered for a mode (a
// way that does not allow it is offered disabled), the era choice, the
// canal's locks, each step giving the surface to store; and the line that
// says where the way's speed comes from.

import { decimal1, modeOf, modeParams, wayOf, WAYS, type Route, type Surface } from "../../model";

export interface WayOption {
  id: string;
  text: string;
  disabled: boolean;
}

/** The six ways; with a mode chosen, one that does not allow it reads "Railway (only by train)" and cannot be chosen. */
export function wayOptions(mode: string | null | undefined): WayOption[] {
  const chosen = typeof mode === "string" && mode !== "" ? modeOf(mode).id : null;
  return WAYS.map((w) => {
    const allowed = chosen === null || w.modes.includes(chosen);
    return { id: w.id, text: allowed ? w.label : `${w.label} (${w.notAllowed.toLowerCase()})`, disabled: !allowed };
  });
}

/** The surface after choosing a way: "" (the "Way…" entry) removes it; a way keeps nothing of the last one's era or locks. */
export function chooseWay(id: string): Surface | null {
  return wayOf(id) ? { id } : null;
}

/** The eras offered for the surface's way, none when it has only one. */
export function eraOptions(surface: Surface | null | undefined): { id: string; label: string }[] {
  const way = surface ? wayOf(surface.id) : null;
  return way && way.eras.length > 1 ? way.eras.map((e) => ({ id: e.id, label: e.label })) : [];
}

/** The era the surface runs in: its own, else the way's first. */
export function eraOf(surface: Surface): string {
  const way = wayOf(surface.id);
  return way?.eras.find((e) => e.id === surface.era)?.id ?? way?.eras[0]?.id ?? "";
}

/** The surface in another era; the locks stay only on the narrowboat era. */
export function chooseEra(surface: Surface, era: string): Surface {
  const { locks: _locks, ...rest } = surface;
  const next = { ...rest, era };
  return showsLocks(next) && surface.locks ? { ...next, locks: surface.locks } : next;
}

/** True on a canal in the narrowboat era, the one its locks slow. */
export function showsLocks(surface: Surface | null | undefined): boolean {
  if (!surface || surface.id !== "canal") return false;
  return eraOf(surface) === "narrowboat";
}

/** The surface with the locks typed: digits only; 0 or nothing stores none. */
export function withLocks(surface: Surface, typed: string): Surface {
  const { locks: _old, ...rest } = surface;
  const n = Number.parseInt(typed.replace(/[^0-9]/g, ""), 10);
  return Number.isFinite(n) && n > 0 ? { ...rest, locks: n } : rest;
}

/** "Railway: 153 km/h, a fast intercity train today, stops included." — null when the way sets no speed for the route's mode. */
export function waySourceLine(route: Pick<Route, "mode" | "surface">): string | null {
  if (typeof route.mode !== "string" || route.mode === "" || !route.surface) return null;
  const way = wayOf(route.surface.id);
  const p = modeParams(route.mode, route.surface);
  if (!way || p.rate === null) return null;
  const source = p.rate.replace(/\.$/, "");
  if (p.canal) return `${way.label}: ${source}.`;
  return `${way.label}: ${decimal1(p.kmh)} km/h, ${source.charAt(0).toLowerCase()}${source.slice(1)}.`;
}
