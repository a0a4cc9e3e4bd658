// A print-ready book whose spine-side margin fits its page count. The page
// count is known only once the print window has laid the book out, so the
// book is printed again, to the same file, when the count lands in another
// band of inside margins; four passes at most, so a book whose count hovers
// at a band's edge still finishes. A preview that has already settled its
// margin hands it over, so the first pass is usually the last.

import {
  FIRST_INSIDE_MARGIN,
  insideMarginFor,
  normaliseDone,
  printBookPdf,
  type BookPdfDeps,
  type BookPdfOutcome,
  type BookPdfRequest,
} from "../bookpdf";
import { hostBookPdfStart, hostPickPdfPath, listen } from "../bridge";

/** The most times one compile prints its book. */
export const MAX_PRINT_PASSES = 4;

const shellDeps: BookPdfDeps = { pickPath: hostPickPdfPath, start: hostBookPdfStart, listen };

/** Prints the book set by `make` at each inside margin in turn: the outcome of the last pass. */
export async function printInBand(
  make: (insideIn: number) => BookPdfRequest,
  deps: BookPdfDeps = shellDeps,
  print: (request: BookPdfRequest, deps: BookPdfDeps) => Promise<BookPdfOutcome> = printBookPdf,
  firstInside: number = FIRST_INSIDE_MARGIN,
): Promise<BookPdfOutcome> {
  let inside = firstInside;
  // The writer picks the file once; later passes write over it.
  let path: string | null = null;
  for (let pass = 1; ; pass++) {
    let pages = 0;
    const passDeps: BookPdfDeps = {
      pickPath: async (name) => path ?? (path = await deps.pickPath(name)),
      start: deps.start,
      listen: (event, handler) =>
        deps.listen(event, (detail) => {
          pages = normaliseDone(detail).pages;
          handler(detail);
        }),
    };
    const outcome = await print(make(inside), passDeps);
    if (outcome !== "saved" || pass >= MAX_PRINT_PASSES || pages === 0) return outcome;
    const needed = insideMarginFor(pages);
    if (needed === inside) return outcome;
    inside = needed;
  }
}
