/** The app's print runtime, served at a fixed address so a book document can name it. */
export const PRINT_RUNTIME_SRC = "/print/book-runtime.js";

/** The pagination engine a paginated book loads after the runtime. */
export const PAGED_ENGINE_SRC = "/vendor/pagedjs/paged.polyfill.min.js";

/** How a print document is laid out: by the pagination engine, or already drawn as a known number of pages. */
export type PrintLayout = { layout: "paged" } | { layout: "fixed"; pages: number };

/**
 * The tags a print document puts at the end of its head so that, with no inline
 * script, it lays itself out in the print window and reports its page count.
 */
export function printRuntimeTags(layout: PrintLayout): string {
  const data = layout.layout === "fixed" ? { layout: "fixed", pages: layout.pages } : { layout: "paged" };
  // "<" as an escape, so nothing in the data can close its block.
  const json = JSON.stringify(data).replace(/</g, "\\u003c");
  const tags = [`<script type="application/json" id="qm-print-layout">${json}</script>`, `<script src="${PRINT_RUNTIME_SRC}"></script>`];
  if (layout.layout === "paged") tags.push(`<script src="${PAGED_ENGINE_SRC}"></script>`);
  return tags.join("\n");
}
