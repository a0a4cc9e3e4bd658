export {
  SprintTimer,
  localDayOf,
  type Chime,
  type SprintClock,
  type SprintLogEntry,
  type SprintPhase,
  type SprintPorts,
  type SprintState,
} from "./sprintTimer";
export { SPRINT_MODES, modeOf, WORK_RANGE, BREAK_RANGE, CHAIN_RANGE, type SprintMode, type SprintModeId } from "./modes";
export { SPRINT_QUOTES, type SprintQuote } from "./quotes";
export { checkinWords } from "./checkin";
export { clockText, lengthsText, presetLabel, statsItems } from "./barText";
export { dotMatrix, MATRIX_ROWS } from "./dotMatrix";
export { FIREWORKS_MS, planBursts, showOpacity, sparksOf, stepSparks, type Burst, type Spark } from "./fireworks";
