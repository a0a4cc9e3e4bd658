// What the Today panel shows, as pure functions of the plan context.

export {
  todayView,
  overdueText,
  jobMeta,
  jobSprintMinutes,
  type TodayView,
  type BookCardView,
  type Scope,
  type PayDebt,
} from "./todayView";
