// The schedule and its plan context for screens, drawn again on every change.

import { useEffect, useRef, useSyncExternalStore } from "react";
import { IS_DESKTOP } from "../../bridge";
import { charactersOf, type CharacterSession } from "../../characters";
import { locationsOf } from "../../locations";
import { summariseWritingRecord, writingRecordOf } from "../../clinic/reports/record";
import { activeSecondsByDay, type PlanContext, type Schedule } from "../model";
import {
  getPlanContext,
  getSchedule,
  initScheduleFromDisk,
  startPlannerSchedule,
  subscribePlan,
  subscribeSchedule,
  type PlannerSources,
  type ScheduleSession,
} from "../store";
import { startSampleScheduleSwitch } from "../sample";

/** The schedule of the active mode. */
export function useSchedule(): Schedule {
  return useSyncExternalStore(subscribeSchedule, getSchedule, getSchedule);
}

/** The plan context the planner last built, or null before the first. */
export function usePlanContext(): PlanContext | null {
  return useSyncExternalStore(subscribePlan, getPlanContext, getPlanContext);
}

let diskRead: Promise<void> | null = null;

/**
 * In the planner page (the main window only): reads the side file once, then
 * feeds the schedule from `session`; an open Story Example with the sample's
 * board swaps in the sample schedule meanwhile. `lineFlags` is what the page
 * counts Line Editing flags with, asked again for each plan.
 */
export function usePlannerSchedule(session: ScheduleSession & CharacterSession, lineFlags?: PlannerSources["lineFlags"]): void {
  const flagsRef = useRef(lineFlags);
  flagsRef.current = lineFlags;
  useEffect(() => {
    // Started first, so a saved example leaves sample mode before the feed records the saved project.
    const stopSample = startSampleScheduleSwitch(session);
    diskRead ??= IS_DESKTOP ? initScheduleFromDisk() : Promise.resolve();
    let stop: (() => void) | null = null;
    let gone = false;
    // Nothing is planned (or fixed) before the side file is read, so the first plan is the writer's own.
    void diskRead.then(() => {
      const characters = charactersOf(session);
      const places = locationsOf(session);
      const basics = () => {
        const profiles = places.get().locationProfiles;
        return {
          cast: characters.allChars(),
          places: characters.allLocations(),
          placeFields: (name: string) =>
            new Set((profiles[name]?.entries ?? []).filter((e) => e.text.trim() !== "").map((e) => String(e.field))),
        };
      };
      const record = writingRecordOf(session as unknown as Parameters<typeof writingRecordOf>[0]);
      // The record is read again only when it changes, since the plan is built on every edit.
      let seen: unknown = undefined;
      let days: Record<string, number> | null = null;
      const activeSecByDay = () => {
        const now = record.get().record;
        if (now !== seen) {
          seen = now;
          days = now ? activeSecondsByDay(summariseWritingRecord(now).sessions) : null;
        }
        return days;
      };
      const profiles = () => characters.records().charProfiles;
      const flags = () => flagsRef.current?.() ?? (() => null);
      if (!gone) stop = startPlannerSchedule(session, Date.now, { profiles, basics, activeSecByDay, lineFlags: flags });
    });
    return () => {
      gone = true;
      stop?.();
      stopSample();
    };
  }, [session]);
}
