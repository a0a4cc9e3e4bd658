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
  fetch?: (url: string, init: RequestInit) => Promise<unknown>;
}

/** Reports each new path of the page to the service. */
export function VisitReport({ pathname, serviceOrigin, fetch: send = (url, init) => fetch(url, init) }: VisitReportProps) {
  const [report] = useState(() => createVisitReporter({ origin: serviceOrigin, fetch: send }));
  useEffect(() => report(pathname), [report, pathname]);
  return null;
}
