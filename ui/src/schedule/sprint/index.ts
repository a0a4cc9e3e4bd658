// The writing sprint timer: model/ the timer on an injected clock; view/ the bar and the page's timer.
export { onSprintRequest, requestSprint, toggleSprintTimer, type SprintRequest } from "./sprintRequests";
export { SprintTimer, type SprintState } from "./model";
