// The Beat Writer's pending hand-back lives with the editing pieces both panes share.
export { HandBack, HAND_BACK_DELAY_MS, type HandBackHost } from "../editing/handBack";
