// The Card Dock's records: the parked cards of the project (the key
// `transit`), what opens the dock, and its feature record. The dock itself
// is in view/.

export { cardDockFeature } from "./dockFeature";
export { openCardDock, toggleCardDock, transitOf, type DockTab } from "./model/dockPage";
export type { TransitStore } from "./model/transitStore";
