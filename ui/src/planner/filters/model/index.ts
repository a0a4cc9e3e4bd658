// The filter matrix's texts and the banner over the lanes.

export { SECTION_TITLES, matrixHeader, filterBanner } from "./matrixTexts";
