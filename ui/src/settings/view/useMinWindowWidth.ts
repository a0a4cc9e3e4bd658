import { useEffect } from "react";
import { hostEnforceMinWidth } from "../../bridge";
import { minWindowWidth } from "../model/minWindowWidth";

/** Asks the shell for a minimum width of the calling window (logical pixels at 100 %; the shell scales it by the zoom); failures are ignored. */
export function sendMinWindowWidth(width: number): void {
  // On a failure the window keeps its present minimum; nothing is lost.
  void hostEnforceMinWidth(width);
}

/** Keeps the window's minimum width in step with the number of open side panels: once on mount, then on every change of the number. */
export function useMinWindowWidth(openPanels: number, send: (width: number) => void = sendMinWindowWidth): void {
  useEffect(() => {
    send(minWindowWidth(openPanels));
    // The count alone decides; a new `send` identity is no reason to resend.
  }, [openPanels]);
}
