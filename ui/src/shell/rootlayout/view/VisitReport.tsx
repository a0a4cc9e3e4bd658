// Tells the online service which page of the application is shown, once
// per change of page, while a service is set; draws nothing.

import { useEffect, useState } from "react";
import { createVisitReporter } from "../model";

/** Props of `VisitReport`. */
export interface VisitReportProps {
  /** The path the window shows now. */
  pathname: string;
  /** The service origin, or null while none is set (then nothing is sent). */
  serviceOrigin: () => string | null;
  /** Calls back when the origin may have changed (a service set after launch); returns the unsubscribe. */
  onServiceChange?: (listener: () => void) => () => void;
  fetch?: (url: string, init: RequestInit) => Promise<unknown>;
}

/** Reports each new path of the page to the service. */
export function VisitReport({ pathname, serviceOrigin, onServiceChange, fetch: send = (url, init) => fetch(url, init) }: VisitReportProps) {
  const [report] = useState(() => createVisitReporter({ origin: serviceOrigin, fetch: send }));
  useEffect(() => {
    report(pathname);
    // A path already reported is not sent again, so a change of anything else sends nothing.
    return onServiceChange?.(() => report(pathname));
  }, [report, pathname, onServiceChange]);
  return null;
}
