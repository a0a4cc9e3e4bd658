// An outside link opens in the desktop's browser through the shell; failing
// that, or outside the desktop build, in a new window with no opener.

import { IS_DESKTOP, hostOpenUrl } from "../../../bridge";

export async function openOutside(url: string): Promise<void> {
  if (IS_DESKTOP && (await hostOpenUrl(url))) return;
  window.open(url, "_blank", "noopener,noreferrer");
}
