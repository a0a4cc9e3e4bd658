// The Story Timeline's zones as the checks read them: by id, each with its
// rank in the timeline's order (zones holding dated cards first, by their
// earliest date, then the others by their sort key).

import { isPlainObject } from "../../../../kit/json";
import type { Board } from "../../../../planner/model";
import { cardDate } from "../../storydays/model";
import type { ZoneInfo } from "./checkedCards";

interface Zone {
  id: string;
  name: string;
  color: string;
  sortKey: number;
}

const at = (list: unknown, i: number): unknown => (Array.isArray(list) ? list[i] : undefined);

function readZones(v: unknown): Zone[] {
  if (!Array.isArray(v)) return [];
  const out: Zone[] = [];
  for (const z of v) {
    if (!isPlainObject(z) || typeof z.id !== "string" || z.id === "") continue;
    out.push({
      id: z.id,
      name: typeof z.name === "string" ? z.name : "",
      color: typeof z.color === "string" ? z.color : "",
      sortKey: typeof z.sortKey === "number" && Number.isFinite(z.sortKey) ? z.sortKey : 0,
    });
  }
  return out;
}

/** The earliest card date (as text) in each zone of the board. */
function earliestDates(board: Board): Map<string, string> {
  const out = new Map<string, string>();
  const note = (zone: unknown, date: unknown) => {
    const d = cardDate(date);
    if (typeof zone !== "string" || d === null) return;
    const was = out.get(zone);
    if (was === undefined || d < was) out.set(zone, d);
  };
  board.slotIds.forEach((_, s) => {
    note(at(board.slotDates, s), at(board.slotDateValues, s));
    const zones = at(board.stackDates, s);
    if (Array.isArray(zones)) zones.forEach((z, j) => note(z, at(at(board.stackDateValues, s), j)));
  });
  return out;
}

/** The project's `storyDateZones` by id with their ranks; entries without an id are passed over. */
export function zoneRanks(storyDateZones: unknown, board: Board): Map<string, ZoneInfo> {
  const zones = readZones(storyDateZones);
  const dates = earliestDates(board);
  const ordered = zones
    .map((z, i) => ({ z, i, date: dates.get(z.id) ?? null }))
    .sort((a, b) => {
      if (a.date !== null && b.date !== null) return a.date < b.date ? -1 : a.date > b.date ? 1 : a.i - b.i;
      if (a.date !== null || b.date !== null) return a.date !== null ? -1 : 1;
      return a.z.sortKey - b.z.sortKey || a.i - b.i;
    });
  return new Map(ordered.map(({ z }, rank) => [z.id, { name: z.name, color: z.color, rank }]));
}
