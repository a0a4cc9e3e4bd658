// Story steps, pure: which cards are steps, the Orphan Scenes slots, label
// joins, the timeline with its summaries, the questions asked at a step, and
// the story band's state, texts and lines.

export * from "./storyStepCards";
export * from "./synopsis";
export * from "./storyTimeline";
export * from "./boardTimeline";
export * from "./stepQueries";
export * from "./mapSteps";
export * from "./bandState";
export * from "./bandTexts";
export * from "./bandLines";
