// The chapter arc band's screens: the band and the hook that keeps the View
// menu's check mark in step.

export { ArcBand, type ArcBandProps } from "./ArcBand";
export { useArcBandMenu, useArcBandShown } from "./useArcBandMenu";
