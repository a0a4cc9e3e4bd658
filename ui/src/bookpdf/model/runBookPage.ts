/** The lines the print page shows while it works. */
export const BOOK_PAGE_TEXT = {
  preparing: "Preparing the PDF…",
  outsideApp: "This window only works in the Quillmere app.",
  failed: "The PDF could not be prepared.",
} as const;

/** What the print page needs of its window. */
export interface BookPageEnv {
  /** True when the page has the shell's command bridge. */
  inApp: boolean;
  takeHtml(): Promise<unknown>;
  showLine(text: string): void;
  /** Replaces the whole document, so the book's own scripts run in this window. */
  replaceDocument(html: string): void;
}

/** Takes the waiting book from the shell and becomes it; on any failure only the line changes. */
export async function runBookPage(env: BookPageEnv): Promise<void> {
  if (!env.inApp) {
    env.showLine(BOOK_PAGE_TEXT.outsideApp);
    return;
  }
  let html: unknown;
  try {
    html = await env.takeHtml();
  } catch {
    env.showLine(BOOK_PAGE_TEXT.failed);
    return;
  }
  if (typeof html !== "string" || html === "") {
    env.showLine(BOOK_PAGE_TEXT.failed);
    return;
  }
  env.replaceDocument(html);
}
