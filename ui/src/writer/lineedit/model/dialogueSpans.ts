// The speech detector: where speech runs in a text. Line Editing masks
// narration with it, and Spotlight dims what lies outside it.

/** One stretch of speech: `start` at its opening mark, `end` just past its closing one (or the text's end). */
export interface SpeechSpan {
  readonly start: number;
  readonly end: number;
  /** False when the text ends before the speech is closed. */
  readonly closed: boolean;
  /** The opening mark: a curly opening quote or a straight one. */
  readonly open: "“" | '"';
}

/**
 * The spans of speech in a text: from an opening curly double quote to the
 * closing one, both marks included; a straight double quote toggles speech.
 * A second opening curly quote inside speech stays inside the same span.
 */
export function dialogueSpans(text: string): SpeechSpan[] {
  const spans: SpeechSpan[] = [];
  let start = -1;
  let open: "“" | '"' = "“";
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (c === "“") {
      if (start < 0) {
        start = i;
        open = "“";
      }
    } else if (c === "”") {
      if (start >= 0) {
        spans.push({ start, end: i + 1, closed: true, open });
        start = -1;
      }
    } else if (c === '"') {
      if (start >= 0) {
        spans.push({ start, end: i + 1, closed: true, open });
        start = -1;
      } else {
        start = i;
        open = '"';
      }
    }
  }
  if (start >= 0) spans.push({ start, end: text.length, closed: false, open });
  return spans;
}

/** One flag per character of the text: 1 inside speech. */
export function speechMask(text: string, spans: readonly SpeechSpan[]): Uint8Array {
  const mask = new Uint8Array(text.length);
  for (const s of spans) mask.fill(1, s.start, s.end);
  return mask;
}
