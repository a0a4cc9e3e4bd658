// The arc side panels' screens: the three panels, their part of the arcs'
// feature record, and the toolbar's arc counts.

export { ArcSidePanel, type ArcSidePanelProps } from "./ArcSidePanel";
export { arcSideParts } from "./arcSideParts";
export { useArcBadges } from "./useArcBadges";
