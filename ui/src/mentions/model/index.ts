export {
  CHARACTER_MENTION_OPTIONS,
  OBJECT_MENTION_OPTIONS,
  NO_MENTIONS,
  findingKey,
  mentionsHeadline,
  matchCountText,
  selectionSummary,
  type MentionFinding,
  type MentionOptions,
} from "./mentionTexts";
