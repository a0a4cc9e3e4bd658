// The planner page's own state that is keyed by slot: which tracks are
// collapsed (by the slot of the track's title) and where the last template
// was placed.

import type { SlotCarrier } from "./slotCarriers";

declare module "./slotMap" {
  interface SlotScope {
    /** The page's collapsed tracks, by track key (the slot index of the title, -1 for the untitled first track). */
    collapsedTracks?: number[];
    /** The slot at which the last template was placed, or null. */
    templateStartSlot?: number | null;
  }
}

const collapsedTracks: SlotCarrier = {
  id: "collapsed-tracks",
  remap(scope, map) {
    if (!scope.collapsedTracks) return scope;
    const keys = scope.collapsedTracks.map((k) => (k < 0 ? k : map.to(k))).filter((k): k is number => k !== null);
    return { ...scope, collapsedTracks: keys };
  },
};

const templateStart: SlotCarrier = {
  id: "template-start",
  remap(scope, map) {
    if (scope.templateStartSlot === undefined || scope.templateStartSlot === null) return scope;
    return { ...scope, templateStartSlot: map.to(scope.templateStartSlot) };
  },
};

/** The carriers of the page's slot-keyed state. */
export const pageSlotCarriers: readonly SlotCarrier[] = [collapsedTracks, templateStart];
