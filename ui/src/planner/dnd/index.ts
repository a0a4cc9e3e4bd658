// Drag and drop on the board: what every drag source does on every drop
// target, story markers, auto-scroll, and the hook the board's cards use.

export {
  dragEffectOf,
  gapOffered,
  type DragSource,
  type DragSourceKind,
  type DropTarget,
  type DropOutcome,
  type DropSelection,
  type TransitPlace,
  type TransitRef,
} from "./model/dragTypes";
export {
  resolveDrop,
  exchangeSlots,
  moveSlot,
  stackSlotOnto,
  swtOfCard,
  trackRange,
  notePinned,
  type DropContext,
} from "./model/resolveDrop";
export {
  LAST_MARKER_COLOR_KEY,
  LAST_MARKER_STYLE_KEY,
  NEW_MARKER_LABEL,
  lastMarkerLook,
  newMarkerId,
  dropStoryMarker,
  type MarkerDrag,
  type MarkerDropContext,
} from "./model/storyMarkers";
export {
  AUTO_SCROLL_ZONE,
  AUTO_SCROLL_MAX,
  AUTO_SCROLL_PINNED_UP,
  autoScrollStep,
  inMiddle,
  type AutoScrollInput,
} from "./model/autoScroll";
export { SEARCH_DRAG_LINGER_MS, BoardDragController, type DragHost, type DragState } from "./model/dragController";
