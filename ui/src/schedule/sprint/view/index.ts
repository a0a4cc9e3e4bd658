// The sprint timer's screens, and its part of the application: the menu's Sprint Timer.

import { toggleSprintTimer } from "../sprintRequests";

export { SprintBar, type SprintBarProps } from "./SprintBar";
export { WaveClock } from "./WaveClock";
export { usePageSprint, useSprintState, type PageSprint } from "./usePageSprint";

/** The sprint timer's part of the application. */
export const sprintFeature = {
  id: "sprint",
  menu: { sprintTimer: toggleSprintTimer },
};
