// What a click on a link does in the desktop page: links to other sites and
// mail addresses go to the desktop's handlers, never into the window.

/** "open": hand the URL to the desktop; "drop": keep the page where it is and do nothing; null: let the page follow it. */
export type OutsideLinkAction = { kind: "open"; url: string } | { kind: "drop" } | null;

/**
 * The action for a link's href on the page at `pageUrl`: web pages of
 * another origin and "mailto:" open outside; "tel:" has no handler on this
 * platform, so it is only stopped; everything else, and an href that does
 * not parse, is left to the page.
 */
export function outsideLinkAction(href: string, pageUrl: string): OutsideLinkAction {
  let url: URL;
  let page: URL;
  try {
    page = new URL(pageUrl);
    url = new URL(href, page);
  } catch {
    return null;
  }
  if (url.protocol === "mailto:") return { kind: "open", url: url.href };
  if (url.protocol === "tel:") return { kind: "drop" };
  if ((url.protocol === "http:" || url.protocol === "https:") && url.origin !== page.origin) return { kind: "open", url: url.href };
  return null;
}
