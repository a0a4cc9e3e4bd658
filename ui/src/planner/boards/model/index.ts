export {
  activeAfterDelete,
  boardGroups,
  booksHeading,
  initialOf,
  isBook,
  kickerOf,
  moveWithinGroup,
  narrationLine,
  newBookStyle,
  styleOf,
} from "./boardGroups";
export { boardFigures, type BoardFigures } from "./boardFigures";
export { styleChangeTexts, type StyleChangeRequest, type StyleChangeTexts, type StyleTarget } from "./styleChange";
export {
  onBoardsRequest,
  onTrackStyleRequest,
  requestBoards,
  requestTrackStyle,
  type BoardsRequest,
  type TrackStyleRequest,
} from "./boardsRequests";
