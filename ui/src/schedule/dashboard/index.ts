// The Dashboard's channel and panel choice: the planner's end of the channel,
// the checks both ends make of what arrives, and the writer's chosen panels.

export {
  startPlannerHost,
  openChannelPort,
  type ChannelPort,
  type PlannerActions,
  type PlannerHost,
  type PlannerHostDeps,
  type PanelActions,
  type PanelFeeds,
  type ArcListKind,
  type CharacterActions,
} from "./plannerHost";
export {
  DASHBOARD_CHANNEL,
  checkDashboardMessage,
  checkPlannerMessage,
  type BoardLimits,
  type DashboardMessage,
  type DashboardState,
  type PlannerMessage,
  type RevisionSize,
} from "./model/channelMessages";
export {
  DASHBOARD_PANELS,
  DEFAULT_PANELS,
  PANELS_STORAGE_KEY,
  chosenText,
  movePanel,
  panelLabel,
  readPanels,
  storePanels,
  togglePanel,
  widthToAsk,
  dragTarget,
  DRAG_ROW_PX,
  DRAG_START_PX,
  type DashboardPanelId,
} from "./model/dashboardPanels";
export { dashboardState, boardLimits, type PanelStateParts } from "./model/dashboardState";
export {
  timelineFeed,
  continuityFeed,
  boardOfTimeline,
  dayOfTimeline,
  scheduleFullFeed,
  chaptersOfFeed,
  type ChaptersSource,
} from "./model/panelFeeds";
export type {
  StoryObjectRecord,
  ScheduleFullFeed,
  ArcRecord,
  ContinuityFeed,
  FeedDay,
  TimelineFeed,
  TimelineZone,
  CastLimits,
} from "./model/panelMessages";
export {
  charactersFeed,
  isPhotoUrl,
  PHOTO_URL_MAX,
  type CharactersFeed,
  type CharactersSource,
  type CharEntry,
  type CharEntryKind,
  type CharOrderRecord,
  type FeedSceneCard,
} from "./model/characterMessages";
export {
  newSceneRequestId,
  isPicture,
  PICTURE_MAX,
  type FeedBoard,
  type ObjectSceneRequest,
  type PlaceSceneRequest,
  type ArcStepRole,
} from "./model/ownerPanelMessages";
