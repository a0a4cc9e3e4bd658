// How a printable page is printed: on the desktop it is written to the data
// folder and opened with the default application, whose print dialog makes
// the PDF; in a browser a hidden frame takes the page, which prints itself.

import { IS_DESKTOP, hostExportHtmlAndPrint } from "../bridge";

/** How long the hidden frame stays, long enough for the browser's print dialog. */
const FRAME_LIFETIME_MS = 120_000;

/** Prints a standalone page; a failed hand-over to the desktop is reported there and ignored here. */
export async function printHtmlViaIframe(html: string): Promise<void> {
  if (IS_DESKTOP) {
    await hostExportHtmlAndPrint(html).catch(() => undefined);
    return;
  }
  const frame = document.createElement("iframe");
  frame.setAttribute("aria-hidden", "true");
  frame.style.cssText = "position:fixed;left:-10000px;top:0;width:1px;height:1px;border:0";
  frame.srcdoc = html;
  document.body.appendChild(frame);
  setTimeout(() => frame.remove(), FRAME_LIFETIME_MS);
}
