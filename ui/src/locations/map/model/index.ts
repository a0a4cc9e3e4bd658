// The Location Map's pure logic: the drawn scene of a world, its geometry,
// the story's steps and the journeys it suggests.

export { drawnScene, misfitNotice, type DrawnRoute, type DrawnScene } from "./drawnScene";
export {
  AREA_LEFT,
  fittedView,
  initials,
  markerSize,
  placedLabels,
  planeShift,
  sameView,
  scaleBar,
  toScreen,
  toWorld,
  zoomAbout,
  type LabelCandidate,
  type Point,
  type ViewTransform,
} from "./mapGeometry";
export { suggestedJourneys, travellersLine, type SuggestedJourney } from "./suggestedJourneys";
export { mapStoryOf, sceneCounts, type MapStory, type MapStoryStep } from "./stepCards";
export { addRouteFrom, moveToWorld, placeAt, placeInWorld, removeRoute, setAsideJourney, type RouteDraft } from "./placeEdits";
export { routeTension } from "./routeTension";
export { stubEnd, stubLabel, type Area } from "./otherWorlds";
export { ZOOM_SIZES, isCurrentSize, viewAtSize, zoomPercent } from "./zoomLevels";
export { timelineRoom } from "./bandRoom";
