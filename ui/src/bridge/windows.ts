// The guide and Dashboard windows, and the small window operations other
// windows use. The shell builds each window from its own configuration.

import { platformCall } from "./platform";

const GUIDE = "guide";
const DASHBOARD = "dashboard";

async function windowExists(label: string): Promise<boolean> {
  return (await platformCall("plugin:window|exists", { label })) === true;
}

async function bringForward(label: string): Promise<void> {
  await platformCall("plugin:window|show", { label });
  await platformCall("plugin:window|set_focus", { label });
}

/** Opens the How-to Guide at a target, or brings the open guide forward after sending it the target. Never throws. */
export async function openGuideWindow(target?: string): Promise<void> {
  try {
    if (await windowExists(GUIDE)) {
      // The target goes first so that the guide already shows it when it comes forward.
      if (target) await platformCall("plugin:event|emit_to", { target: GUIDE, event: "guide-goto", payload: target });
      await platformCall("plugin:window|unminimize", { label: GUIDE });
      await bringForward(GUIDE);
      return;
    }
    try {
      await platformCall("plugin:window|open_guide", target ? { target } : {});
    } catch (err) {
      console.error("Guide window error:", err);
    }
  } catch (err) {
    console.error("Host open guide error:", err);
  }
}

/** Shows and focuses the Dashboard window, creating it when it is not open. Never throws. */
export async function hostOpenDashboard(): Promise<void> {
  try {
    if (await windowExists(DASHBOARD)) {
      await bringForward(DASHBOARD);
      return;
    }
    try {
      await platformCall("plugin:window|open_dashboard", {});
    } catch (err) {
      console.error("Dashboard window error:", err);
    }
  } catch (err) {
    console.error("Host open dashboard error:", err);
  }
}

/** Shows and focuses the main window (the Dashboard's requests end there). Never throws. */
export async function raiseMainWindow(): Promise<void> {
  try {
    await bringForward("main");
  } catch (err) {
    console.error("Host raise main window error:", err);
  }
}

/** Asks the shell to fit the calling Dashboard window to a width in pixels (rounded to a whole number). Never throws. */
export async function fitDashboardWidth(width: number): Promise<void> {
  try {
    await platformCall("fit_dashboard_width", { width: Math.round(width) });
  } catch (err) {
    console.error("fit_dashboard_width failed:", err);
  }
}

/** Sends a window event with a payload to the window of that label; false when it could not be sent. */
export async function emitTo(target: string, event: string, payload: unknown): Promise<boolean> {
  try {
    await platformCall("plugin:event|emit_to", { target, event, payload });
    return true;
  } catch (err) {
    console.error("Host emit event error:", err);
    return false;
  }
}

/** Keeps the calling window (or the labelled one) above the others, or lets it go; false when refused. */
export async function setAlwaysOnTop(on: boolean, label?: string): Promise<boolean> {
  try {
    await platformCall("plugin:window|set_always_on_top", label ? { on, label } : { on });
    return true;
  } catch (err) {
    console.error("Host always-on-top error:", err);
    return false;
  }
}
