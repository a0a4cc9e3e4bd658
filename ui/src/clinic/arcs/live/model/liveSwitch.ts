// Whether Live Reporting watches the board: "1" or "0" in browser storage,
// on unless the writer turned it off.

export const LIVE_REPORTING_KEY = "qm-live-reporting-v1";

/** The stored switch; anything but "0" reads as on. */
export function liveReportingOn(stored: string | null): boolean {
  return stored !== "0";
}

export function liveReportingValue(on: boolean): "1" | "0" {
  return on ? "1" : "0";
}
