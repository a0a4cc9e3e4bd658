// Live Reporting's pure parts: the switch, the evaluation and its memory,
// the arcs out of order and their banner, and what the button and popover show.
export * from "./liveSwitch";
export * from "./outOfOrder";
export * from "./liveSummary";
export * from "./liveEvaluator";
export * from "./longestRun";
export * from "./continuityFacts";
export * from "./continuityNotice";
export * from "./continuityNotes";
