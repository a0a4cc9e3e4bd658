// The measured speed and demand of the prose, card against card, and the
// cards whose writing reads against their plan.
export * from "./words";
export * from "./sentences";
export * from "./nameKeys";
export * from "./findNames";
export * from "./proseStats";
export * from "./steps";
export * from "./readingList";
export * from "./knownNames";
export * from "./measure";
export * from "./againstPlan";
export * from "./planCards";
export * from "./waveSteps";
