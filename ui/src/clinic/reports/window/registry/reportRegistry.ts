// The report components by id. Reports built with the window are in its own
// table; a report owned elsewhere registers itself here and wins over that.

import type { ComponentType } from "react";
import type { ReportData, ReportId } from "../model";

/** What every report is given by the window. */
export interface ReportProps {
  data: ReportData;
  /** Opens the scene drawer on a slot. */
  onScene(slot: number): void;
  /** Switches the window to another report. */
  onOpenReport(id: ReportId): void;
  /** Window state a report keeps between switches (the structure shape, the compared file). */
  memory: Readonly<Record<string, unknown>>;
  remember(key: string, value: unknown): void;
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
