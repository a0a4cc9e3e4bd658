// Keeps the View menu's Show Chapter Arc Band check mark in step with the
// switch: sent once when the planner page mounts and again on every change.

import { useEffect, useSyncExternalStore } from "react";
import { hostSetMenuState, IS_DESKTOP } from "../../../bridge";
import { arcBandSwitch, type ArcBandSwitch } from "../arcBandSwitch";

/** True while the arc band is shown. */
export function useArcBandShown(sw: ArcBandSwitch = arcBandSwitch()): boolean {
  return useSyncExternalStore(sw.subscribe, sw.isShown, sw.isShown);
}

export function useArcBandMenu(sw: ArcBandSwitch = arcBandSwitch(), send = hostSetMenuState): void {
  const shown = useArcBandShown(sw);
  useEffect(() => {
    if (IS_DESKTOP) void send({ cmd: "set_chapter_view_menu", args: { arcBand: shown } });
  }, [shown, send]);
}
