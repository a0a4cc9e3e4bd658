// Text going into XML parts. A title or a line of prose may hold markup
// characters, and pasted text may hold control characters that XML 1.0 does
// not allow at all (a word processor refuses the whole file for one).

// Everything XML 1.0 forbids: C0 controls but tab, line feed and carriage
// return; U+FFFE and U+FFFF; surrogates that are not part of a pair.
const NOT_XML =
  /[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]|[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;
const SPECIAL = /[&<>"']/g;
const ENTITY: Record<string, string> = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&apos;" };

/** `text` safe as XML character data or a quoted attribute value: & < > " ' escaped, characters XML forbids removed. */
export function escapeXml(text: string): string {
  return text.replace(NOT_XML, "").replace(SPECIAL, (c) => ENTITY[c]);
}

/** The XML declaration every part starts with. */
export const XML_DECLARATION = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>';
