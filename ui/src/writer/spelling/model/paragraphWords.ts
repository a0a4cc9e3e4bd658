// The words of each paragraph, kept by its text so that an unchanged paragraph
// is not tokenised again.

import { textTokens, type TextToken } from "./wordTokens";

export interface ParagraphText {
  key: string;
  text: string;
}

export class ParagraphWords {
  private readonly seen = new Map<string, { text: string; tokens: TextToken[] }>();

  /** The paragraph's tokens, read again only when its text changed. */
  read(p: ParagraphText): TextToken[] {
    const last = this.seen.get(p.key);
    if (last && last.text === p.text) return last.tokens;
    const tokens = textTokens(p.text);
    this.seen.set(p.key, { text: p.text, tokens });
    return tokens;
  }

  /** Drops the paragraphs not in the list (closed editors, deleted paragraphs). */
  keepOnly(keys: Iterable<string>): void {
    const keep = new Set(keys);
    for (const k of [...this.seen.keys()]) if (!keep.has(k)) this.seen.delete(k);
  }
}
