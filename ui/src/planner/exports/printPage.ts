// How a printable page is printed: on the desktop it is written to the data
// folder and opened with the default application, whose print dialog makes
// the PDF; in a browser a hidden frame takes the page, which prints itself.

import { IS_DESKTOP, hostExportHtmlAndPrint } from "../../bridge";

const FRAME_LIFETIME_MS = 120_000;

export function printHtmlViaIframe(html: string): void {
  if (IS_DESKTOP) {
    void hostExportHtmlAndPrint(html);
    return;
  }
  const frame = document.createElement("iframe");
  frame.setAttribute("aria-hidden", "true");
  frame.style.cssText = "position:fixed;left:-10000px;top:0;width:1px;height:1px;border:0";
  frame.srcdoc = html;
  document.body.appendChild(frame);
  setTimeout(() => frame.remove(), FRAME_LIFETIME_MS);
}
