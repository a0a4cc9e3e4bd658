export { mentionWords, scanForMentions, withMentions, type MentionScanInput } from "./mentionScan";
