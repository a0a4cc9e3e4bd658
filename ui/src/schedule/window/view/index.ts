// The Schedule window's screens.

export { default as ScheduleWindow, type ScheduleWindowProps, type GroupWords, DEFAULT_GROUP_WORDS } from "./ScheduleWindow";
export { ScheduleWindowPanel } from "./ScheduleWindowPanel";
export { scheduleFeature } from "./scheduleFeature";
export { scheduleBoardOf, type ScheduleBoard } from "./scheduleBoard";
