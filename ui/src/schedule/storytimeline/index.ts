// The Story Timeline's services: the project's date zones (their owner and
// undo state), the timeline's edits, the story days it reads, and the
// requests that open it.

export * from "./model";
export { ZoneStore, type ZoneSession } from "./zoneStore";
export { zonesOf } from "./pageTimeline";
export { TimelineActions, type TimelineBoardPort } from "./timelineActions";
export { storyDaysInput, type StoryDaysInput, type StoryDaysSession } from "./storyDaysInput";
export { onStoryTimelineRequest, toggleStoryTimeline, openContinuityFromTimeline, type TimelineRequest } from "./timelineRequests";
