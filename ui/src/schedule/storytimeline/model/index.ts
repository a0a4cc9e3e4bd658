// The Story Timeline, pure: the zones and their normaliser, the palette,
// where each card falls, the order of zones and cards, assigning, and the
// zones made from story days.

export * from "./zonePalette";
export * from "./storyZones";
export * from "./placeInZones";
export * from "./assignZones";
export * from "./itemTexts";
export * from "./timelineRows";
export * from "./zonesFromStoryDays";
