// The planner's toolbar and the host of the panels it opens.

export { openLibraryPage } from "./openLibraryPage";
export { PanelRegistry, plannerPanels, missingPanelText, type HostedPanelProps, type PanelContext } from "./model/panelRegistry";
export {
  PANEL_LABELS,
  EMPTY_TOOLBAR_FACTS,
  FULL_ORDER,
  COMPACT_ORDER,
  COMPACT_ALWAYS,
  MORE_SECTIONS,
  compactButtons,
  fittedCount,
  nextLayout,
  sidePanelOf,
  isPanelOpen,
  buttonState,
  moreBadge,
  toggleSidePanel,
  arcOrderWarning,
  tracksLabel,
  type PanelId,
  type LayoutState,
  type ToolbarFacts,
  type OpenPanels,
  type ButtonState,
} from "./model/toolbarLayout";
export { swatchTitle, DAZED_WAVE_FLAG, LIBRARY_ROUTES, type MarkerStripStyle } from "./model/storyMarkerStyle";
export {
  sceneDatesAfterEntries,
  firstWordPattern,
  firstWordOf,
  wordsPattern,
  scanCards,
  characterMentions,
  objectMentions,
  withMentionedCharacter,
  type DatedEntry,
  type ScanCard,
  type MentionResult,
  type ScannedObject,
} from "./model/hostRules";
