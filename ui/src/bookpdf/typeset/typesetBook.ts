// One call from a book and its settings to the document and its page size.

import { bookBody, type BookToSet } from "./bookBody";
import { bookDocument } from "./bookDocument";
import { embedBookFont, type FontEnv } from "./bookFonts";
import { FIRST_INSIDE_MARGIN, trimPageSize } from "./bookMeasures";

/** A book and the layout choices it is set with. */
export interface TypesetOptions {
  book: BookToSet;
  title: string;
  trim: string;
  /** The chosen book font, or null for the writing font in effect. */
  bookFont: string | null;
  /** The writing font in effect: the project's own, else the settings' body font. */
  writingFont: string;
  bookPt: number;
  leading: string;
  chapterStart: string;
  /** The inside margin; the first band's until the page count is known. */
  insideIn?: number;
  /** The print variant, with its bleed; absent for the preview. */
  print?: { bleedIn: number };
  previewScripts?: string;
  /** The screen variant without scripts (the preview brings the engine). */
  withoutScripts?: boolean;
  fontEnv?: FontEnv;
}

/** The typeset document of a book and the page size to print it at, in inches. */
export function typesetBook(o: TypesetOptions): { html: string; widthIn: number; heightIn: number } {
  const font = embedBookFont(o.bookFont ?? o.writingFont, o.fontEnv);
  const html = bookDocument({
    body: bookBody(o.book, o.title),
    trim: o.trim,
    style: o.book.style,
    insideIn: o.insideIn ?? FIRST_INSIDE_MARGIN,
    chapterStart: o.chapterStart,
    fontFamily: font.family,
    bookPt: o.bookPt,
    leading: o.leading,
    faceCss: font.faceCss,
    print: o.print,
    previewScripts: o.previewScripts,
    withoutScripts: o.withoutScripts,
    title: o.title.trim() || "Untitled",
  });
  return { html, ...trimPageSize(o.trim, o.print?.bleedIn ?? 0) };
}
