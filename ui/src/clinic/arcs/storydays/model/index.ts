// Story days, pure: the date and time helpers, the scene-heading helpers, the
// card sequence in Chapters-view order, the inference and its memo, the
// writer's `storyDays` entries and how a card's day reads.

export * from "./storyDates";
export * from "./timesOfDay";
export * from "./sceneHeadings";
export * from "./storyDayEntries";
export * from "./cardSequence";
export * from "./inferStoryDays";
export * from "./dayTexts";
export * from "./storyDaysMemo";
export * from "./zonesFromDays";
