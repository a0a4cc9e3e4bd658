// The report components by id. Reports built with the window are in its own
// table; a report owned elsewhere registers itself here and wins over that.

import type { ComponentType } from "react";
import type { ReportData, ReportId } from "../model";

/** What every report is given by the window. */
export interface ReportProps {
  data: ReportData;
  /** Opens the scene drawer on a slot; a passage to find comes with a speech (the card it is on and its first words). */
  onScene(slot: number, at?: ScenePassage): void;
  /** Switches the window to another report. */
  onOpenReport(id: ReportId): void;
  /** Window state a report keeps between switches (the structure shape, the compared file). */
  memory: Readonly<Record<string, unknown>>;
  remember(key: string, value: unknown): void;
}

/** A passage of a scene: the card it is on (null for the slot's own) and words to find it by. */
export interface ScenePassage {
  stack: number | null;
  find: string;
}

export type ReportComponent = ComponentType<ReportProps>;

const registered = new Map<ReportId, ReportComponent>();
const listeners = new Set<() => void>();

/** Registers the component that draws a report; returns the function that takes it out. */
export function registerReport(id: ReportId, component: ReportComponent): () => void {
  registered.set(id, component);
  for (const fn of [...listeners]) fn();
  return () => {
    if (registered.get(id) === component) registered.delete(id);
    for (const fn of [...listeners]) fn();
  };
}

/** The component registered for a report, if any. */
export function registeredReport(id: ReportId): ReportComponent | undefined {
  return registered.get(id);
}

/** Calls `fn` whenever the registrations change. */
export function onReportRegistration(fn: () => void): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}
