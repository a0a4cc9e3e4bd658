// Save as PDF: the drawn report as a standalone page, handed to the
// desktop's printer, or printed from a hidden frame in a browser.

import { IS_DESKTOP, hostExportHtmlAndPrint } from "../../../../bridge";
import { printDocument, printTitle } from "../model";
import reportsCss from "./reports.css?inline";

const FRAME_LIFETIME_MS = 120_000;

/** Prints the report canvas; a failed hand-over to the desktop printer is ignored. */
export async function printReport(projectName: string, reportTitle: string, canvas: HTMLElement): Promise<void> {
  const html = printDocument(printTitle(projectName, reportTitle), reportsCss, canvas.outerHTML);
  if (IS_DESKTOP) {
    await hostExportHtmlAndPrint(html, "report").catch(() => undefined);
    return;
  }
  const frame = document.createElement("iframe");
  frame.setAttribute("aria-hidden", "true");
  frame.style.cssText = "position:fixed;width:0;height:0;border:0;left:-10px;top:-10px";
  frame.srcdoc = html;
  document.body.appendChild(frame);
  setTimeout(() => frame.remove(), FRAME_LIFETIME_MS);
}
