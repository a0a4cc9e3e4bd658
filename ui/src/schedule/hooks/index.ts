// How screens read the schedule: the record, the plan context, and the
// planner's feed started for the open project.

export { useSchedule, usePlanContext, usePlannerSchedule } from "./useSchedule";
