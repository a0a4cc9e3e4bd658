// The task dialog's rules and today's line, without a screen.

export {
  presetDay,
  presetMinutes,
  clampMinutes,
  taskTitle,
  taskExplanation,
  taskJob,
  plannedDayOf,
  type TaskSubject,
} from "./scheduleTask";
export { todayLine } from "./todayLine";
