// A long text crosses to the shell several times faster as a request body
// than through the message handler. It is posted first under a token of its
// own, and the call that uses it names the token ({"$staged": token}) in the
// text's place; the shell hands the text to that call once. A longer text
// goes as several bodies side by side ("/__stage/<token>/<index>/<count>"),
// which the shell joins in order: one large body crosses in about twice the
// time of the same text in parts, as the engine reads one part while the page
// writes out the next.

const POST_FROM_LENGTH = 128 * 1024;
const STAGE_PATH = "/__stage/";
/** About how long each part of a text is; the shell takes at most MOST_PARTS parts. */
const PART_LENGTH = 512 * 1024;
const MOST_PARTS = 64;

/**
 * The text in parts of about `partLength` characters, never cut between the
 * two halves of a surrogate pair, so that each part is written out on its own
 * exactly as the whole would be.
 */
export function textParts(text: string, partLength = PART_LENGTH, mostParts = MOST_PARTS): string[] {
  const count = Math.min(mostParts, Math.max(1, Math.ceil(text.length / partLength)));
  const parts: string[] = [];
  let from = 0;
  for (let i = 1; i <= count; i++) {
    let to = i === count ? text.length : Math.floor((i * text.length) / count);
    const before = text.charCodeAt(to - 1);
    const after = text.charCodeAt(to);
    if (to < text.length && before >= 0xd800 && before <= 0xdbff && after >= 0xdc00 && after <= 0xdfff) to -= 1;
    if (to > from) parts.push(text.slice(from, to));
    from = to;
  }
  return parts;
}

/** Whether a text is long enough to be posted ahead of its call. */
export function isLong(text: string): boolean {
  return text.length >= POST_FROM_LENGTH;
}

function newToken(): string {
  const bytes = crypto.getRandomValues(new Uint8Array(16));
  return Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
}

async function post(text: string): Promise<unknown> {
  if (!isLong(text) || typeof fetch !== "function") return text;
  try {
    const token = newToken();
    const parts = textParts(text);
    const paths = parts.length === 1 ? [STAGE_PATH + token] : parts.map((_, i) => `${STAGE_PATH}${token}/${i}/${parts.length}`);
    const answers = await Promise.all(parts.map((body, i) => fetch(paths[i], { method: "POST", body })));
    return answers.every((a) => a.status === 204) ? { $staged: token } : text;
  } catch {
    return text; // the slower road still carries it
  }
}

// A text posted before the call that carries it is known, waiting for that call.
let waiting: { text: string; posted: Promise<unknown> } | null = null;

/** Starts posting a text that a call made soon will carry (its `postAhead` of the same text takes it up). */
export function postSoon(text: string): void {
  waiting = isLong(text) ? { text, posted: post(text) } : null;
}

/**
 * Starts posting a text to the shell now, so that it crosses while other
 * work runs; resolves with what a call's argument should carry in its place.
 * A short text, or one the shell did not take, is carried whole. A text
 * posted soon before is taken up, once: the shell hands each text out once.
 */
export function postAhead(text: string): Promise<unknown> {
  if (waiting !== null && waiting.text === text) {
    const { posted } = waiting;
    waiting = null;
    return posted;
  }
  return post(text);
}
