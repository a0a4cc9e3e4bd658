// The scan for characters named on cards that do not list them.

export { MentionScanButton, type MentionScanButtonProps } from "./MentionScanButton";
