// The one place where the prose module reaches for the page's HTML parser.
// Every document made here is inert: it has no browsing context, so nothing
// in it runs a script or loads an image while it is read or rewritten.

/** True when an HTML parser is available (in the web view, or a test's jsdom). */
export function hasHtmlParser(): boolean {
  return typeof DOMParser === "function";
}

/**
 * The body of a fresh inert document holding `html` parsed as a fragment, or
 * null without a parser. Leading comments and text stay in the body, which a
 * whole-document parse would move out of it.
 */
export function parseNoteFragment(html: string): HTMLElement | null {
  if (!hasHtmlParser()) return null;
  const doc = new DOMParser().parseFromString("<!doctype html><html><body></body></html>", "text/html");
  doc.body.innerHTML = html;
  return doc.body;
}

/** The window DOMPurify binds to, or null where there is none (no parser). */
export function purifierWindow(): (Window & typeof globalThis) | null {
  if (!hasHtmlParser() || typeof window === "undefined") return null;
  return window;
}
