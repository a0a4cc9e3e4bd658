// A long text crosses to the shell several times faster as a request body
// than through the message handler. It is posted first under a token of its
// own, and the call that uses it names the token ({"$staged": token}) in the
// text's place; the shell hands the text to that call once.

const POST_FROM_LENGTH = 128 * 1024;
const STAGE_PATH = "/__stage/";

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
    const answer = await fetch(STAGE_PATH + token, { method: "POST", body: text });
    return answer.status === 204 ? { $staged: token } : text;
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
