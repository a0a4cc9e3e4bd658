// The task dialog and the host the planner page shows it through.

export { ScheduleTaskHost } from "./ScheduleTaskHost";
export { ScheduleTaskDialog, type ScheduleTaskDialogProps } from "./ScheduleTaskDialog";
