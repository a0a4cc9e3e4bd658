// Continuity of the open project: the checks' service, the card marks and
// the requests that open the Continuity panel.

export { ContinuityService, type ContinuityCharacters, type ContinuitySession } from "./store/continuityService";
export { continuityOf } from "./store/pageContinuity";
export {
  focusContinuity,
  onContinuityFocus,
  onContinuityRequest,
  requestContinuity,
  takeContinuityFocus,
  type ContinuityFocus,
  type ContinuityRequest,
  type ContinuityTool,
} from "./store/continuityRequests";
