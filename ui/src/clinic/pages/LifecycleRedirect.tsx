// The older addresses of the Story Dazed: "/lifecycle" and "/lifecycle/<stage>"
// give way at once to "/quillmere" and "/quillmere/<stage>".

import { useEffect } from "react";
import type { LibraryPageProps } from "../../library/view";

/** The address an older one stands for. */
export function lifecycleTarget(pathname: string): string {
  return pathname.replace(/^\/lifecycle(?=\/|$)/, "/quillmere");
}

/** Replaces the address (no step is left on the page history) and draws nothing. */
export function LifecycleRedirect({ pathname, search }: LibraryPageProps) {
  useEffect(() => {
    window.history.replaceState(null, "", `${lifecycleTarget(pathname)}${search}`);
    window.dispatchEvent(new PopStateEvent("popstate"));
  }, [pathname, search]);
  return null;
}
