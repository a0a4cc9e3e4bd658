// The Continuity panel, the card marks and continuity's feature record.

export { ContinuityPanel, type ContinuityPanelProps, type ContinuityFocusAt, type ContinuityTab } from "./ContinuityPanel";
export { PageContinuityPanel } from "./PageContinuityPanel";
export { cardContinuityParts } from "./cardContinuityParts";
export { continuityFeature } from "./continuityFeature";
export { useContinuityWarnings } from "./useContinuityWarnings";
