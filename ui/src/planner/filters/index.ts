// The board's filters and spotlight as the page holds them: the store, and
// the setters other owners call (the spotlight, the location focus, their
// inputs). The facet rules are the board record's (planner/model/filters.ts);
// the matrix is in view/.

export {
  FilterStore,
  pageFilters,
  setSpotlight,
  toggleLocationFocusFilter,
  provideFilterInputs,
  openFilterMatrix,
  type FilterPageState,
} from "./filterStore";
