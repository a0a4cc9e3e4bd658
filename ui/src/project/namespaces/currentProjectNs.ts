// The namespace of the open project: "" while no project is open.

import { isSafeId } from "../../kit/ids";

let current = "";

/** The open project's namespace, or "" when no project is open. */
export function getCurrentProjectNs(): string {
  return current;
}

/** Makes `ns` the open project's namespace; "" closes it, and an id that is not a bare id is taken as "". */
export function setCurrentProjectNs(ns: string): void {
  if (ns !== "" && !isSafeId(ns)) console.error("Refused project namespace:", JSON.stringify(String(ns).slice(0, 80)));
  current = isSafeId(ns) ? ns : "";
}
