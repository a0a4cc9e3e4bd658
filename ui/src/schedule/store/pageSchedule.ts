// The page's one schedule store and the operations every view calls.

import { hostReadJson, hostWriteJson, IS_DESKTOP } from "../../bridge";
import { pageStorage } from "../../kit/storage";
import * as ops from "../model";
import type { JobKind, ProjectState, RouteKind, RouteStep, Schedule } from "../model";
import { createScheduleStore, type SchedulePatch } from "./scheduleStore";

const store = createScheduleStore({
  storage: pageStorage,
  file: IS_DESKTOP ? { read: (name) => hostReadJson(name), write: (name, value) => hostWriteJson(name, value) } : null,
});

const env: ops.OpEnv = { now: () => Date.now(), random: () => Math.random() };

export const getSchedule = (): Schedule => store.get();
export const updateSchedule = (change: (s: Schedule) => Schedule): Schedule => store.update(change);
export const subscribeSchedule = (listener: () => void): (() => void) => store.subscribe(listener);
/** Desktop start, main window only: fills browser storage from the side file when it holds no schedule. */
export const initScheduleFromDisk = (): Promise<void> => store.initFromDisk();
export const enterSampleSchedule = (partial: Partial<Schedule>): void => store.enterSample(partial);
export const leaveSampleSchedule = (): void => store.leaveSample();
export const inSampleSchedule = (): boolean => store.inSample();
export const enterRemoteSchedule = (send: (patch: SchedulePatch) => void): void => store.enterRemote(send);
export const setRemoteSchedule = (record: unknown): void => store.setRemote(record);

export function recordProject(summary: ops.ProjectSummary): void {
  updateSchedule((s) => ops.recordProject(s, summary, env, inSampleSchedule()));
}
export function adoptProject(oldId: string, newId: string, path?: string | null): void {
  updateSchedule((s) => ops.adoptProject(s, oldId, newId, path));
}
export function renameProjectPath(oldPath: string, newPath: string, name: string): void {
  updateSchedule((s) => ops.renameProjectPath(s, oldPath, newPath, name));
}
export function setProjectState(id: string, state: ProjectState, until: string | null = null): void {
  updateSchedule((s) => ops.setProjectState(s, id, state, until));
}
export const setFocus = (id: string | null): void => void updateSchedule((s) => ops.setFocus(s, id));
export function bringIntoProduction(summary: ops.ProjectSummary): void {
  updateSchedule((s) => ops.bringIntoProduction(s, summary, env));
}
export const dismissJoinedNotice = (): void => void updateSchedule(ops.dismissJoinedNotice);
export const toggleDayOff = (day: string): void => void updateSchedule((s) => ops.toggleDayOff(s, day));
export const fixTargets = (day: string, targets: Record<string, number>): void =>
  void updateSchedule((s) => ops.fixTargets(s, day, targets));
export function recordActivity(
  projectId: string,
  name: string,
  day: string,
  cards: readonly ops.ActivityCard[],
  notes: readonly ops.ActivityNote[],
  arcs: readonly ops.ActivityArc[],
): void {
  updateSchedule((s) => ops.recordActivity(s, projectId, name, day, cards, notes, arcs));
}
/** Adds a job with a new id, not done, never moved. */
export const addJob = (job: ops.NewJob & { kind: JobKind }): void => void updateSchedule((s) => ops.addJob(s, job, env));
export const removeJob = (id: string): void => void updateSchedule((s) => ops.removeJob(s, id));
export function setJobDone(id: string, done: boolean, by: "board" | "hand" = "hand"): void {
  updateSchedule((s) => ops.setJobDone(s, id, done, by, env));
}
export const moveJobs = (ids: readonly string[], date: string, today: string): void =>
  void updateSchedule((s) => ops.moveJobs(s, ids, date, today));
export function spreadJobs(ids: readonly string[], start: string, allowed: (day: string) => boolean): void {
  updateSchedule((s) => ops.spreadJobs(s, ids, start, allowed));
}
export const setRoute = (projectId: string, kind: RouteKind | null): void => void updateSchedule((s) => ops.setRoute(s, projectId, kind));
export function updateRouteStep(projectId: string, stepId: string, changes: Partial<RouteStep>): void {
  updateSchedule((s) => ops.updateRouteStep(s, projectId, stepId, changes));
}
export const setPageRatios = (ratios: Record<string, number | null>): void => void updateSchedule((s) => ops.setPageRatios(s, ratios));
export const setShowPlanOnCards = (on: boolean): void => void updateSchedule((s) => ops.setShowPlanOnCards(s, on));
/** Logs a sprint under its local day; the 400 latest days are kept. */
export function recordSprint(day: string, sprint: { workSec: number; words: number | null }): void {
  updateSchedule((s) => ops.recordSprint(s, day, sprint));
}
export const setDayNote = (day: string, text: string): void => void updateSchedule((s) => ops.setDayNote(s, day, text));
export const setReviewSeen = (day: string): void => void updateSchedule((s) => ops.setReviewSeen(s, day));
export function saveMilestone(m: { id?: string; projectId: string; bookId: string | null; name: string; date: string }): void {
  updateSchedule((s) => ops.saveMilestone(s, m, env));
}
export const removeMilestone = (id: string): void => void updateSchedule((s) => ops.removeMilestone(s, id));
export function recordSceneTime(projectId: string, seconds: Record<string, number>): void {
  updateSchedule((s) => ops.recordSceneTime(s, projectId, seconds));
}
export const setReviseMeasure = (m: "notes" | "flags"): void => void updateSchedule((s) => ops.setReviseMeasure(s, m));
export function recordDebt(projectId: string, day: string, counts: ops.DebtCounts): void {
  updateSchedule((s) => ops.recordDebt(s, projectId, day, counts));
}
export const dismissCheck = (id: string): void => void updateSchedule((s) => ops.dismissCheck(s, id));
export const setCoverFit = (projectId: string, fit: "fit" | "fill"): void => void updateSchedule((s) => ops.setCoverFit(s, projectId, fit));
export function addBlock(from: string, to: string, label: string, hours: number | null): void {
  updateSchedule((s) => ops.addBlock(s, from, to, label, hours, env));
}
export const removeBlock = (id: string): void => void updateSchedule((s) => ops.removeBlock(s, id));
