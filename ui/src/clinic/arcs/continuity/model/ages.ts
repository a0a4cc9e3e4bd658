// Ages given at dated events against the character's birth date.

import { isPlainObject } from "../../../../kit/json";
import { dateFields } from "../../storydays/model";
import type { ContinuityWarning } from "./warnings";

/** What the age check reads of the character records. */
export interface AgeRecords {
  charProfiles: Readonly<Record<string, readonly unknown[]>>;
  charFacts: Readonly<Record<string, readonly unknown[]>>;
  charBackstory: Readonly<Record<string, readonly unknown[]>>;
  charBios: Readonly<Record<string, unknown>>;
}

/** One dated entry with an age: its place among the character's entries (profiles, facts, backstory). */
export interface AgeEvent {
  name: string;
  index: number;
  text: string;
  date: string;
  age: number;
}

const TEXT_CUT = 60;

/** Every dated entry with an age at the event, by character in the order the records list them. */
export function ageEvents(records: AgeRecords): AgeEvent[] {
  const out: AgeEvent[] = [];
  const names = [...new Set([records.charProfiles, records.charFacts, records.charBackstory].flatMap((m) => Object.keys(m)))];
  for (const name of names) {
    const entries = [records.charProfiles[name], records.charFacts[name], records.charBackstory[name]].flatMap((l) =>
      Array.isArray(l) ? l : [],
    );
    entries.forEach((e, index) => {
      if (!isPlainObject(e) || typeof e.date !== "string" || dateFields(e.date) === null || !Number.isInteger(e.ageAtEvent)) return;
      out.push({ name, index, text: typeof e.text === "string" ? e.text : "", date: e.date, age: e.ageAtEvent as number });
    });
  }
  return out;
}

/** A character's Bio birth date, when it is a real day. */
export function bornOf(records: AgeRecords, name: string): string | null {
  const bio = records.charBios[name];
  const born = isPlainObject(bio) ? bio.born : undefined;
  return typeof born === "string" && dateFields(born) !== null ? born : null;
}

function ageOn(born: string, date: string): number {
  const b = dateFields(born) as { year: number; month: number; day: number };
  const d = dateFields(date) as { year: number; month: number; day: number };
  const beforeBirthday = d.month < b.month || (d.month === b.month && d.day < b.day);
  return d.year - b.year - (beforeBirthday ? 1 : 0);
}

function cut(text: string): string {
  const t = text.trim();
  return t.length > TEXT_CUT ? `${t.slice(0, TEXT_CUT)}…` : t;
}

/** The age warnings: a given age more than one year from the one the birth date gives. */
export function ageWarnings(records: AgeRecords): ContinuityWarning[] {
  const out: ContinuityWarning[] = [];
  for (const ev of ageEvents(records)) {
    const born = bornOf(records, ev.name);
    if (born === null) continue;
    const computed = ageOn(born, ev.date);
    if (Math.abs(computed - ev.age) <= 1) continue;
    out.push({
      id: `age:${ev.name}:${ev.index}`,
      kind: "age",
      uids: [],
      message: `${ev.name} is given as ${ev.age} at “${cut(ev.text)}”, but by their birth date they would be ${computed}.`,
    });
  }
  return out;
}
