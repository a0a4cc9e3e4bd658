export { SpotlightMenu, type SpotlightMenuProps } from "./SpotlightMenu";
export { useSpotlightPainting } from "./useSpotlightPainting";
export { ALL_SPOTLIGHT_MARKS, spotlightHighlightOf, type SpotlightMark } from "./spotlightHighlights";
export { useSpotlightChoices, type SpotlightChoices } from "./useSpotlightChoices";
export { SensesHeader, type SensesHeaderProps } from "./SensesHeader";
export { useSenseHeader, type SenseHeader, type SenseHeaderInput, type SenseStep } from "./useSenseHeader";
