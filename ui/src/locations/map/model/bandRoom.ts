// How much of the map's top the timeline takes: the band's own height with
// room around it while the band runs, else a small margin.

import { bandHeight } from "../../../clinic/arcs/storysteps";

/** The timeline's height for the map's fit: 16 px, or 16 + the band's height + 28 while the band runs over the map. */
export function timelineRoom(bandOn: boolean, following: number): number {
  return bandOn ? 16 + bandHeight(following, following > 0 ? 1 : 0) + 28 : 16;
}
