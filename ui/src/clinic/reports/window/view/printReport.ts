// Save as PDF: the drawn report as a standalone page, handed to the
// desktop's printer, or printed from a hidden frame in a browser.

import { printHtmlViaIframe } from "../../../../kit/printPage";
import { printDocument, printTitle } from "../model";
import reportsCss from "./reports.css?inline";

/** Prints the report canvas. */
export async function printReport(projectName: string, reportTitle: string, canvas: HTMLElement): Promise<void> {
  await printHtmlViaIframe(printDocument(printTitle(projectName, reportTitle), reportsCss, canvas.outerHTML));
}
