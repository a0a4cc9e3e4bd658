// What the map stores of a typed text: no tags, no script-like words, and no
// longer than its field allows. Rendering never relies on this (every text
// reaches the page as text); it keeps stored records plain.

export const DEFAULT_SHORT_TEXT_LIMIT = 200;

const TAG = /<[^>]*>/g;
const SCHEME = /\b(?:javascript|data|vbscript)\s*:/gi;
const HANDLER = /\bon[a-z]{1,20}\s*=/gi;

/** `text` cut to at most `limit` UTF-16 units, never in the middle of a surrogate pair. */
export function cutText(text: string, limit: number): string {
  if (text.length <= limit) return text;
  const cut = text.slice(0, limit);
  const last = cut.charCodeAt(cut.length - 1);
  return last >= 0xd800 && last <= 0xdbff ? cut.slice(0, -1) : cut;
}

/** A typed text as stored: tags, "javascript:"-like schemes and "on…=" handlers removed (until none is left), then cut. */
export function sanitiseShortText(text: string, limit: number = DEFAULT_SHORT_TEXT_LIMIT): string {
  let out = text;
  // Removing one piece can join two halves into a new one ("<<b>b>"), so repeat until nothing changes.
  for (;;) {
    const next = out.replace(TAG, "").replace(SCHEME, "").replace(HANDLER, "");
    if (next === out) break;
    out = next;
  }
  return cutText(out, limit);
}
