// The Location Engine's screens: the panel drawn from its props, the page's
// host of it, and its feature record.

export { LocationEngine } from "./LocationEngine";
export type { LocationEngineProps, EnginePanelState, OrphanSceneAsk, OrphanSceneMade } from "./engineProps";
export { locationEngineFeature } from "./locationEngineFeature";
export { editPlaceProfile, filtersAfter as placeFiltersAfter } from "./LocationEnginePanel";
