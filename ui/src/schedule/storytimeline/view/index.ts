// The Story Timeline's screens: the panel and its feature record.

export { StoryTimeline, type StoryTimelineProps, type TimelineEdits } from "./StoryTimeline";
export { storyTimelineFeature } from "./storyTimelineFeature";
