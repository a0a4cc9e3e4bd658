// The main window as one copy of the application on the desktop: the close
// request the page answers before the window goes, and the documents the
// desktop hands over while the application runs.

import { IS_DESKTOP } from "./desktop";
import { platformCall } from "./platform";

/** Sent to "main" when its close was stopped for the page to answer. */
export const HOST_CLOSE_REQUESTED = "host-close-requested";
/** Sent to "main" when documents were handed over; they wait for `hostTakeHandedOver`. */
export const HOST_DOCUMENTS_HANDED_OVER = "host-documents-handed-over";

/** Tells the shell whether the page answers close requests; false when it could not be told. */
export async function hostListenClose(listen: boolean): Promise<boolean> {
  if (!IS_DESKTOP) return false;
  try {
    await platformCall("plugin:window|listen_close", { listen });
    return true;
  } catch (err) {
    console.error("Host listen close error:", err);
    return false;
  }
}

/** Destroys the main window without another close request. Never throws. */
export async function hostDestroyMainWindow(): Promise<void> {
  try {
    await platformCall("plugin:window|destroy", { label: "main" });
  } catch (err) {
    console.error("Host destroy window error:", err);
  }
}

/** The file URLs handed over since last asked (each taken once); null when none or on failure. */
export async function hostTakeHandedOver(): Promise<unknown> {
  if (!IS_DESKTOP) return null;
  try {
    return await platformCall("plugin:deep-link|take_handed_over");
  } catch {
    return null;
  }
}
