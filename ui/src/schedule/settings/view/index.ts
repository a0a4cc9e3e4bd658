// The schedule's section of the Settings dialog.

export { ScheduleSection } from "./ScheduleSection";
