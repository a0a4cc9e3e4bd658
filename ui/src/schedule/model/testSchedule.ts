// Small builders of schedules, projects and books for the tests.

import { defaultSchedule, type Book, type BookCard, type Project, type Schedule } from "./scheduleRecord";
import type { OpEnv } from "./scheduleOps";

export const FIXED_ENV: OpEnv = { now: () => 1767225600000, random: () => 0.5 };

/** A clock that stands still and dice that count up, so every id differs. */
export function countingEnv(): OpEnv {
  let n = 0;
  return { now: () => 1767225600000, random: () => (n++ % 36) / 36 };
}

export function book(id: string, over: Partial<Book> = {}): Book {
  return { id, name: id, backstage: false, deadline: null, bookTarget: null, cards: [], history: {}, pages: null, ...over };
}

export function cards(...targets: [number | null, number][]): BookCard[] {
  return targets.map(([target, written], i) => ({ target, written, uid: `u${i}`, title: `Scene ${i + 1}` }));
}

export function project(id: string, books: Book[], over: Partial<Project> = {}): Project {
  return {
    id,
    name: id,
    path: null,
    state: "production",
    focus: false,
    shelvedUntil: null,
    books,
    activeSecByDay: {},
    updatedAt: 0,
    ...over,
  };
}

export function scheduleWith(over: Partial<Schedule> = {}): Schedule {
  return { ...defaultSchedule(), ...over };
}

export function everyDay(hours: number): Schedule["week"] {
  return { hours: [hours, hours, hours, hours, hours, hours, hours], daysOff: [], minDaily: null, blocks: [] };
}
