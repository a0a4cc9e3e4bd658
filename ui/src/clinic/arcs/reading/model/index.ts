// The Arcs panel's rows and the figures of its reading views (Timeframes,
// Heatmap, Debt and Load), apart from drawing them.
export * from "./arcKindTables";
export * from "./arcNote";
export * from "./arcRows";
export * from "./storyColumns";
export * from "./viewRows";
export * from "./arcMetric";
export * from "./spanCounts";
export * from "./debtReading";
export * from "./loadReading";
export * from "./heatmapReading";
export * from "./timeframesReading";
export * from "./monotoneCurvePath";
export * from "./cellTexts";
export * from "./groupStrip";
export * from "./curveStrip";
