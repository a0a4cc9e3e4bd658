// Split view's pure parts: the chooser's lists and the margin that offers it.

export { splitChoices, draftPaneTitle, type DraftChoice, type BeatChoice, type SplitChoices } from "./splitChoices";
export { marginSide, marginCentre, marginButtonTitle, OUTSIDE_PX, MIN_MARGIN_PX, type SplitSide, type Span } from "./marginSide";
