// The schedule's services: the waveform of a story's pacing, drawn as plain
// SVG data from the slots the planner hands over.
export { waveformChart, MEASURE_COLORS, type WaveformDrawing } from "./waveform/waveformChart";
export { heatStrip, cellOpacity, HEAT_PX } from "./waveform/heatStrip";
export { actLabels, actStarts } from "./waveform/actLabels";
export { buildPath, type Pt } from "../kit/buildPath";
export { SLOT_PX, STRIP_PX, MIDLINE, chartWidth, pointX } from "./waveform/geometry";
export { SENSES, measureY, stepOf, type Measure, type Sense, type WaveCard } from "./waveform/levels";
export { silentRuns, dialogueShare, dialogueHover } from "./waveform/dialogue";
export { chipCounts, connectionHover, CONNECTION_LOOK } from "./waveform/connections";
export type { SvgNode } from "./waveform/svgNode";
export {
  DEFAULT_VISIBILITY,
  type ConnectionCell,
  type ConnectionKind,
  type DialogueCell,
  type MeasuredSteps,
  type SeriesId,
  type TrackGroup,
  type Visibility,
  type WaveformInput,
  type WaveSlot,
} from "./waveform/waveformInput";
// The writer's schedule: its store, operations and the planner's feed.
export {
  getSchedule,
  updateSchedule,
  subscribeSchedule,
  initScheduleFromDisk,
  enterSampleSchedule,
  leaveSampleSchedule,
  inSampleSchedule,
  enterRemoteSchedule,
  setRemoteSchedule,
  addJob,
  bringIntoProduction,
  setFocus,
  setProjectState,
  recordSprint,
  recordSceneTime,
  renameProjectPath,
  setReviseMeasure,
  cardPlanParts,
  reviseOn,
  noteScheduleParts,
  scheduleTodayParts,
  onScheduleSettingsRequest,
  requestScheduleSettings,
  onScheduleWindowRequest,
  requestScheduleWindow,
  provideBoardArcs,
  provideNoteDone,
  getPlanContext,
  setPlanContext,
  subscribePlan,
  SCHEDULE_FILE,
  SCHEDULE_STORAGE_KEY,
} from "./store";
export {
  bookKey,
  snapshotOfPlan,
  planFromSnapshot,
  SHELVE_CHOICES,
  shelvedUntil,
  type Schedule,
  type PlanContext,
  type PlanSnapshot,
} from "./model";
// The Dashboard's channel and panel choice.
export {
  startPlannerHost,
  openChannelPort,
  dashboardState,
  boardLimits,
  checkPlannerMessage,
  timelineFeed,
  continuityFeed,
  boardOfTimeline,
  dayOfTimeline,
  scheduleFullFeed,
  chaptersOfFeed,
  type ChaptersSource,
  type ScheduleFullFeed,
  type StoryObjectRecord,
  type PanelActions,
  type PanelFeeds,
  type PanelStateParts,
  type ArcListKind,
  type ArcRecord,
  type ContinuityFeed,
  type FeedDay,
  type TimelineFeed,
  type TimelineZone,
  type CastLimits,
  DASHBOARD_CHANNEL,
  DASHBOARD_PANELS,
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
  type ChannelPort,
  type DashboardMessage,
  type DashboardPanelId,
  type DashboardState,
  type PlannerMessage,
  type RevisionSize,
} from "./dashboard";
export {
  charactersFeed,
  isPhotoUrl,
  type CharacterActions,
  type CharactersFeed,
  type CharEntry,
  type CharEntryKind,
  type CharOrderRecord,
  type FeedSceneCard,
} from "./dashboard";
// The Dashboard panels drawn with the planner's own components.
export {
  newSceneRequestId,
  isPicture,
  type FeedBoard,
  type ObjectSceneRequest,
  type PlaceSceneRequest,
  type ArcStepRole,
} from "./dashboard";
