// Story days of the open project: the store that owns the writer's entries
// and gives every view the inferred day of each card.

export { StoryDaysStore, type StoryDaysSession } from "./store/storyDaysStore";
export { storyDaysOf } from "./store/pageStoryDays";
