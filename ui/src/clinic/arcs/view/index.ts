// The arc screens and the arcs' part of the page.

export { arcsOf } from "./pageArcs";
export { arcsFeature } from "./arcsFeature";
export { ArcTypePills, type ArcTypePillsProps } from "./ArcTypePills";
export { ArcSideView, type ArcSideHost, type ArcSideService, type ArcSideViewProps } from "../side/view";
export { linkNewOrphanScene } from "../side/model";
