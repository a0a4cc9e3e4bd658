// The schedule's store: the record in browser storage and its side file, the
// operations every view calls, and the planner's feed and plan context.

export {
  createScheduleStore,
  SCHEDULE_STORAGE_KEY,
  SCHEDULE_FILE,
  type ScheduleStore,
  type ScheduleStoreDeps,
  type SchedulePatch,
} from "./scheduleStore";
export * from "./pageSchedule";
export { getPlanContext, setPlanContext, subscribePlan, planVersion, planTextOf } from "./planStore";
export { startPlannerSchedule, liveBoards, type PlannerSources, type ScheduleSession, type ScheduleSessionState } from "./plannerSchedule";
export { projectFeed, boardCards, bookOf, type ProjectFeed } from "./projectFeed";
export {
  onScheduleSettingsRequest,
  requestScheduleSettings,
  onScheduleWindowRequest,
  requestScheduleWindow,
  type ScheduleWindowRequest,
} from "./scheduleRequests";
export { cardPlanParts, type CardPlanParts } from "./cardPlanParts";
export { provideBoardArcs, boardArcs } from "./boardArcs";
export { provideNoteDone } from "./noteDone";
export {
  onScheduleTaskRequest,
  requestScheduleTask,
  reviseOn,
  noteSubject,
  noteScheduleParts,
  scheduleTodayParts,
  type ScheduleTaskRequest,
} from "./taskParts";
