// The standalone page "Save as PDF" hands to the printer: the report's
// canvas on a white page with the window's style sheet, and one script that
// opens the print dialog 350 ms after load.

export const PRINT_DELAY_MS = 350;

/** Text made safe for HTML text and attribute values. */
export function escapeHtml(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;").replace(/'/g, "&#39;");
}

/** The print file's title: "<project name or Report>: <report title>". */
export function printTitle(projectName: string, reportTitle: string): string {
  return `${projectName.trim() || "Report"}: ${reportTitle}`;
}

/**
 * The page. `canvasHtml` is the report as the window drew it (its text already
 * escaped by the renderer); a style sheet cannot close its element early.
 */
export function printDocument(title: string, css: string, canvasHtml: string): string {
  const style = css.replace(/<\/style/gi, "<\\/style");
  return [
    "<!DOCTYPE html>",
    '<html lang="en"><head><meta charset="utf-8">',
    `<title>${escapeHtml(title)}</title>`,
    `<style>${style}</style>`,
    "</head>",
    '<body class="qm-rp-print-page">',
    canvasHtml,
    `<script>window.addEventListener("load",function(){setTimeout(function(){window.print();},${PRINT_DELAY_MS});});</script>`,
    "</body></html>",
  ].join("\n");
}
