// The output formats of the Compile dialog: which a board of each writing
// style offers, and which one the dialog opens on.

import type { WritingStyle } from "../../writer/model";

export type CompileFormat = "docx" | "fdx" | "fountain" | "epub" | "txt" | "annotated" | "print";

/** The formats in the order the switch shows them, with their labels and file extensions. */
export const COMPILE_FORMATS: readonly { id: CompileFormat; label: string; ext: string }[] = [
  { id: "docx", label: "Word (.docx)", ext: "docx" },
  { id: "fdx", label: "Final Draft (.fdx)", ext: "fdx" },
  { id: "fountain", label: "Fountain", ext: "fountain" },
  { id: "epub", label: "EPUB", ext: "epub" },
  { id: "txt", label: "Plain text", ext: "txt" },
  { id: "annotated", label: "Annotated PDF", ext: "html" },
  { id: "print", label: "Print-ready PDF", ext: "pdf" },
];

/** True when a board of `style` can be compiled to `format` (on the desktop or in a browser). */
export function formatOffered(format: unknown, style: WritingStyle, desktop: boolean): format is CompileFormat {
  switch (format) {
    case "docx":
    case "epub":
    case "txt":
    case "annotated":
      return true;
    case "fdx":
    case "fountain":
      return style === "script";
    case "print":
      // Prose is typeset as a book, screenplays and plays as script pages; the PDF job needs the desktop shell.
      return desktop;
    default:
      return false;
  }
}

/** The formats the switch offers for a board of `style`. */
export function formatsFor(style: WritingStyle, desktop: boolean): CompileFormat[] {
  return COMPILE_FORMATS.filter((f) => formatOffered(f.id, style, desktop)).map((f) => f.id);
}

/** The browser-storage key of the last format chosen for a style. */
export function formatKey(style: WritingStyle): string {
  return `compile-format:${style}`;
}

/** The format the dialog opens on: Word for a review, else the stored choice when the style offers it, else Word. */
export function initialFormat(stored: unknown, style: WritingStyle, purpose: "manuscript" | "review", desktop: boolean): CompileFormat {
  if (purpose === "review") return "docx";
  return formatOffered(stored, style, desktop) ? stored : "docx";
}

/** The file extension of a format. */
export function extensionOf(format: CompileFormat): string {
  return COMPILE_FORMATS.find((f) => f.id === format)?.ext ?? "txt";
}
