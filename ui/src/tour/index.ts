// The guided tour: its steps, the card's placement, the planner actions the
// steps name, and the request that starts it.

export { TOUR_STEPS, DEFAULT_PAD, type TourStep } from "./model/tourSteps";
export { placeTourCard, padBox, TOUR_CARD_WIDTH, type Box, type TourPlacement } from "./model/cardPlacement";
export { fillGroupWords, groupWords } from "./model/groupWords";
export { runTourAction, tourMemory, type TourAction, type TourMemory, type TourPanel, type TourStage } from "./model/tourActions";
export { onTourRequest, requestTour } from "./model/tourRequests";
export { tourFeature } from "./tourFeature";
