// Saved views: named snapshots of which tracks show and at what height,
// kept with the project, recalled from a list or with Alt+Shift and a digit.

export * from "./model";
export { SavedViewsStore, type BoardSwitcher, type ViewSideFiles, type ViewsSnapshot } from "./savedViewsStore";
export { pageTrackLayout } from "./pageTrackLayout";
export { pageBoardSwitcher } from "./pageBoardSwitcher";
export { savedViewsOf, savedViewsFeature } from "./pageSavedViews";
