// The schedule's pure record and arithmetic: no storage, no clock of its own.

export { isDay, dayOf, dateOf, addDays, weekdayOf, mondayOf, daysBetween } from "./days";
export * from "./scheduleRecord";
export { sanitiseSchedule, sanitiseBook, DAY_LIMIT } from "./sanitiseSchedule";
export { ROUTE_META, ROUTE_KINDS, routeTemplate, routesOffered } from "./routes";
export * from "./scheduleOps";
export { recordProject, adoptProject, type ProjectSummary } from "./recordProject";
export { recordActivity, dayEntry, BROUGHT_IN_WORDS, type ActivityCard, type ActivityNote, type ActivityArc } from "./recordActivity";
export { effortOf, joinAnd, type Effort } from "./effort";
export { totalOn, writtenOn, percentile, hoursOn } from "./histories";
export {
  forecast,
  finishDate,
  remainingOf,
  workItemsOf,
  NO_PACE,
  HORIZON_DAYS,
  FINISH_DAYS,
  type Pace,
  type Plan,
  type BookPlan,
  type SceneShare,
  type WorkItem,
  type ForecastInput,
} from "./forecast";
export { measurePace, broughtIn } from "./pace";
export { routeTimeline, type RouteTimeline } from "./routeTimeline";
export {
  weekReview,
  scheduleWeekReview,
  statusRank,
  structureSentence,
  paceSpread,
  storyDebtSentence,
  type WeekReview,
} from "./weekReview";
export { revisionSize, NOTE_ACTION_MINUTES, type RevisionWork } from "./revisionSize";
export {
  buildPlanContext,
  planLine,
  shortDate,
  weekMondays,
  type PlanContext,
  type PlanCard,
  type PlanNote,
  type PlanInput,
  type OpenProject,
  type Suggestion,
  type NextScene,
  type PlanMilestone,
} from "./planContext";
export { snapshotOfPlan, planFromSnapshot, type PlanSnapshot } from "./snapshot";
export { amountText, durationText } from "./amounts";
export { openArcCount, payDebtOf, debtCountsOf, placesWithoutPurpose, type PayDebt, type DebtInput } from "./storyDebt";
export { activeSecondsByDay } from "./recordDays";
export { noteJobSource, noteIdOfJobSource, noteJobTitle, noteJobKind } from "./noteJobs";
export { SHELVE_CHOICES, shelvedUntil } from "./shelving";
