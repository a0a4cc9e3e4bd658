// What the page set-up asks of the shell for its own window: moving it by
// the title strip, handing outside links to the desktop, and closing the main
// window (which the shell turns into the close request).

import { platformCall } from "./platform";

/** Starts moving the calling window with the pointer (on a primary-button press); a refusal is ignored. */
export async function hostStartWindowDrag(): Promise<void> {
  try {
    await platformCall("plugin:window|start_dragging");
  } catch {
    // A window that cannot be moved this way stays where it is.
  }
}

/** Hands a web or mail address to the desktop's handler; false when the shell could not ask it. */
export async function hostOpenUrl(url: string): Promise<boolean> {
  try {
    await platformCall("plugin:opener|open_url", { url });
    return true;
  } catch (err) {
    console.error("Host open url error:", err);
    return false;
  }
}

/** Asks the main window to close, as its close button does; false when refused. */
export async function hostCloseMainWindow(): Promise<boolean> {
  try {
    await platformCall("plugin:window|close", { label: "main" });
    return true;
  } catch (err) {
    console.error("Host close window error:", err);
    return false;
  }
}
