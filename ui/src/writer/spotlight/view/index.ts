export { SpotlightMenu, type SpotlightMenuProps } from "./SpotlightMenu";
export { useSpotlightPainting } from "./useSpotlightPainting";
