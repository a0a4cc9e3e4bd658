// The arc side panels' screens: the three panels, their part of the arcs'
// feature record, and the toolbar's arc counts.

export { ArcSidePanel, ArcSideView, type ArcSidePanelProps, type ArcSideViewProps } from "./ArcSidePanel";
export type { ArcSideHost, ArcSideService } from "./useSideContext";
export { arcSideParts } from "./arcSideParts";
export { useArcBadges } from "./useArcBadges";
