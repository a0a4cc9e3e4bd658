// Hover help's screens: the card and its place in the feature list.

export { HoverHelpCard, PAGE_HOVER_CHAIN, type Props as HoverHelpCardProps } from "./HoverHelpCard";
export { hoverHelpFeature } from "./hoverHelpFeature";
