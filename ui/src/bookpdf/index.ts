export { printBookPdf, type BookPdfRequest, type BookPdfDeps } from "./printBookPdf";
export { proposedPdfName } from "./model/proposedPdfName";
export { outcomeOfDone, normaliseDone, type BookPdfOutcome, type BookPdfDone } from "./model/outcomeOfDone";
export { printRuntimeTags, PRINT_RUNTIME_SRC, PAGED_ENGINE_SRC, type PrintLayout } from "./model/printRuntimeTags";
export * from "./typeset";
