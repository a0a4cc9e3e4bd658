// The Arcs panel's reading views.

export * from "./readingViews";
export type { ArcHeatmapViewProps } from "./ArcHeatmapView";
export type { ArcLoadViewProps } from "./ArcLoadView";
export { ARC_TIMEFRAMES_WORDS, type ArcTimeframesViewProps, type TimeframesWords } from "./ArcTimeframesView";
