// The Clinic's list of story problems: read from its answer, grouped under
// their headings, each description cut to a card's length.

import { isPlainObject } from "../../kit/json";

/** One story problem as the Clinic lists it. */
export interface ClinicProblemSummary {
  id: string;
  title: string;
  description: string;
  slug: string;
  groupName: string;
  groupOrder: number;
  techniqueCount: number;
}

/** One heading of the list and its problems, in the answer's order. */
export interface ClinicGroup {
  name: string;
  order: number;
  problems: ClinicProblemSummary[];
}

/** The message of an answer that is not a list. */
export const UNEXPECTED_REPLY = "Unexpected response from server.";

const text = (v: unknown): string => (typeof v === "string" ? v : typeof v === "number" && Number.isFinite(v) ? String(v) : "");
const num = (v: unknown): number => (typeof v === "number" && Number.isFinite(v) ? v : 0);

/** The problems of a list answer ({data: [...]}); throws when `data` is not a list. */
export function readClinicList(json: unknown): ClinicProblemSummary[] {
  const data = isPlainObject(json) ? json.data : undefined;
  if (!Array.isArray(data)) throw new Error(UNEXPECTED_REPLY);
  return data.flatMap((raw) => {
    if (!isPlainObject(raw) || text(raw.slug) === "") return [];
    return [
      {
        id: text(raw.id),
        title: text(raw.title),
        description: text(raw.description),
        slug: text(raw.slug),
        groupName: text(raw.groupName),
        groupOrder: num(raw.groupOrder),
        techniqueCount: num(raw.techniqueCount),
      },
    ];
  });
}

/** The message a failed reply raises: its own `error`, else its status. */
export function replyError(status: number, json: unknown): string {
  const own = isPlainObject(json) ? json.error : undefined;
  return typeof own === "string" && own.trim() !== "" ? own : `The request failed with status ${status}.`;
}

/** Problems under their headings; a heading is placed by its first problem's order, and keeps the answer's order inside. */
export function groupProblems(problems: readonly ClinicProblemSummary[]): ClinicGroup[] {
  const groups = new Map<string, ClinicGroup>();
  for (const p of problems) {
    let g = groups.get(p.groupName);
    if (!g) groups.set(p.groupName, (g = { name: p.groupName, order: p.groupOrder, problems: [] }));
    g.problems.push(p);
  }
  // Array sort is stable, so groups of equal order keep the answer's order.
  return [...groups.values()].sort((a, b) => a.order - b.order);
}

const CARD_DESCRIPTION = 150;

/** A description as a card shows it: whole up to 150 characters, else its first 150 and "...". */
export function cardDescription(description: string): string {
  const chars = Array.from(description);
  return chars.length > CARD_DESCRIPTION ? `${chars.slice(0, CARD_DESCRIPTION).join("")}...` : description;
}

/** "1 technique prescribed", "3 techniques prescribed". */
export function prescribedLine(count: number): string {
  return `${count} technique${count === 1 ? "" : "s"} prescribed`;
}
