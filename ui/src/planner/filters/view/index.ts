// The filters' screens: the matrix, the banner over the lanes, the hooks the
// page reads the store through, and their part of the application (the
// menu's Filter Matrix).

import { openFilterMatrix } from "../filterStore";

export { FilterMatrix, type FilterMatrixProps } from "./FilterMatrix";
export { PageFilterMatrix, type PageFilterMatrixProps } from "./PageFilterMatrix";
export { FilterBanner } from "./FilterBanner";
export { usePageFilters, useBoardFilterView } from "./usePageFilters";

/** The filters' part of the application: the menu's Filter Matrix opens the matrix. */
export const filtersFeature = {
  id: "filters",
  menu: { filterMatrix: () => openFilterMatrix() },
};
