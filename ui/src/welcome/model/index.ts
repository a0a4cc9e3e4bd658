// The Welcome screen's pure parts: the flag, the recent tiles' texts and the name field's rules.

export { welcomeAtMount, welcomeAfter, type WelcomeFacts, type WelcomeMount } from "./welcomeFlag";
export {
  FILE_NOT_FOUND,
  NO_SUMMARY,
  SUMMARY_SEPARATOR,
  recentEditedLine,
  recentShelfDetails,
  recentSummaryLine,
  recentSummaryParts,
  recentTileName,
  recentTooltip,
  type SummaryOptions,
} from "./recentTiles";
export { RENAME_FIELD_LABEL, RENAME_HINT, RENAME_MAX_LENGTH, renameInput, renameStep, type RenameStep } from "./renameField";
