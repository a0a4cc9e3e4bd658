// Text-level reading of start tags, for the note helpers that must work on
// stored HTML without a parser (beat ids, gap counts, board word totals).
// Quoted attribute values may hold ">", so tags are matched token by token.

/** One attribute of a start tag: lower-case name, decoded value ("" when bare), its source text. */
export interface TagAttribute {
  name: string;
  value: string;
  raw: string;
}

// Names and unquoted values stop at "<", so a run of broken tags is read in one pass
// instead of every "<" scanning to the end of the note.
const ATTR = String.raw`[^\s"'<>/=]+(?:\s*=\s*(?:"[^"]*"|'[^']*'|[^\s"'=<>\x60]+))?`;

/** Source of the attribute text of a start tag (each attribute preceded by white space). */
export const ATTRS_SOURCE = String.raw`(?:\s+${ATTR})*`;

/** Source of a start tag: group 1 the tag name, group 2 its attribute text. */
export const START_TAG_SOURCE = String.raw`<([A-Za-z][A-Za-z0-9-]*)(${ATTRS_SOURCE})\s*/?>`;

const ATTR_TOKEN = /([^\s"'<>/=]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'=<>`]+)))?/g;

const NAMED_ENTITIES: Record<string, string> = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'", nbsp: "\u00a0" };

/** `text` with character references (numeric and the common named ones) decoded. */
export function decodeEntities(text: string): string {
  return text.replace(/&(#x[0-9a-f]+|#[0-9]+|[a-z]+);/gi, (whole, ref: string) => {
    if (ref[0] === "#") {
      const code = ref[1] === "x" || ref[1] === "X" ? parseInt(ref.slice(2), 16) : parseInt(ref.slice(1), 10);
      return Number.isFinite(code) && code > 0 && code <= 0x10ffff ? String.fromCodePoint(code) : whole;
    }
    return NAMED_ENTITIES[ref.toLowerCase()] ?? whole;
  });
}

/** The attributes of a start tag's attribute text, in source order. */
export function readTagAttributes(attrText: string): TagAttribute[] {
  const out: TagAttribute[] = [];
  for (const m of attrText.matchAll(ATTR_TOKEN)) {
    const value = m[2] ?? m[3] ?? m[4] ?? "";
    out.push({ name: m[1].toLowerCase(), value: decodeEntities(value), raw: m[0] });
  }
  return out;
}

/** `html` with every attribute called `name` taken out of every start tag; the rest of each tag is kept as written. */
export function removeAttributeFromTags(html: string, name: string): string {
  const lower = name.toLowerCase();
  if (!html.toLowerCase().includes(lower)) return html;
  return html.replace(new RegExp(START_TAG_SOURCE, "g"), (tag: string, tagName: string, attrText: string) => {
    const attrs = readTagAttributes(attrText);
    if (!attrs.some((a) => a.name === lower)) return tag;
    const kept = attrs
      .filter((a) => a.name !== lower)
      .map((a) => ` ${a.raw}`)
      .join("");
    const close = tag.slice(1 + tagName.length + attrText.length);
    return `<${tagName}${kept}${close}`;
  });
}

/** `html` with every start tag, end tag and comment replaced by `replacement`; character references are left as written. */
export function replaceMarkup(html: string, replacement: string): string {
  if (!html.includes("<")) return html;
  return html
    .replace(/<!--[\s\S]*?(?:-->|$)/g, replacement)
    .replace(new RegExp(START_TAG_SOURCE, "g"), replacement)
    .replace(/<\/[A-Za-z][^<>]*>/g, replacement);
}
