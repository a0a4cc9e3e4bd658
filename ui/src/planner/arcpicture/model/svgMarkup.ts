// SVG written as text. Every attribute value and every text goes through the
// one XML escape, so a title or a colour taken from the board can never end
// an element or break the file.

import { escapeXml } from "../../../exchange";

/** Attribute values of one element, written in the order given. */
export type SvgAttrs = Readonly<Record<string, string | number>>;

/** One element: `inner` is markup already written (elements, or escaped text); empty makes it self-closing. */
export function svgEl(tag: string, attrs: SvgAttrs, inner = ""): string {
  let open = `<${tag}`;
  for (const [name, value] of Object.entries(attrs)) open += ` ${name}="${escapeXml(String(value))}"`;
  return inner === "" ? `${open}/>` : `${open}>${inner}</${tag}>`;
}

/** A text element (or another element of character data, such as `title`) holding `text`. */
export function svgText(attrs: SvgAttrs, text: string, tag = "text"): string {
  return svgEl(tag, attrs, escapeXml(text));
}
