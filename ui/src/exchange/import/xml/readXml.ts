// XML read into a small tree through a strict, streaming parser. Nothing is
// fetched and no DTD is honoured: a document type that declares entities is
// refused outright (billion laughs, external entities), and deep nesting is
// refused before the tree could exhaust the stack of its readers.

import { SaxesParser } from "saxes";

/** One element: its name, attributes and children (elements and text, in order). */
export interface XmlEl {
  name: string;
  attrs: Record<string, string>;
  children: (XmlEl | string)[];
}

/** Why a text was refused as XML. */
export class XmlReadError extends Error {}

/** Deepest element nesting read; outlines and scripts stay far below it. */
export const MAX_XML_DEPTH = 2000;

/** The document's root element; throws `XmlReadError` on anything that is not well-formed, safe XML. */
export function readXml(text: string): XmlEl {
  const parser = new SaxesParser({ xmlns: false });
  const stack: XmlEl[] = [];
  let root: XmlEl | null = null;
  let failure: string | null = null;
  parser.on("error", (err) => {
    failure ??= err.message;
  });
  parser.on("doctype", (doctype) => {
    if (/<!ENTITY/i.test(doctype)) failure ??= "entity declarations are not read";
  });
  parser.on("opentag", (tag) => {
    if (stack.length >= MAX_XML_DEPTH) {
      failure ??= "elements nested too deeply";
      return;
    }
    const attrs: Record<string, string> = {};
    for (const [k, v] of Object.entries(tag.attributes)) attrs[k] = String(v);
    const el: XmlEl = { name: tag.name, attrs, children: [] };
    const parent = stack[stack.length - 1];
    if (parent) parent.children.push(el);
    else root ??= el;
    stack.push(el);
  });
  parser.on("closetag", () => {
    stack.pop();
  });
  const addText = (t: string) => {
    const parent = stack[stack.length - 1];
    if (parent && t !== "") parent.children.push(t);
  };
  parser.on("text", addText);
  parser.on("cdata", addText);
  try {
    // Fed in pieces so a refused document type stops the read early.
    const CHUNK = 1 << 20;
    for (let at = 0; at < text.length && failure === null; at += CHUNK) parser.write(text.slice(at, at + CHUNK));
    if (failure === null) parser.close();
  } catch (err) {
    failure ??= err instanceof Error ? err.message : String(err);
  }
  if (failure !== null) throw new XmlReadError(failure);
  if (root === null) throw new XmlReadError("no root element");
  return root;
}

/** The element children of `el` named `name` (any case). */
export function childrenNamed(el: XmlEl, name: string): XmlEl[] {
  const want = name.toLowerCase();
  const out: XmlEl[] = [];
  for (const c of el.children) if (typeof c !== "string" && c.name.toLowerCase() === want) out.push(c);
  return out;
}

/** The first element child of `el` named `name` (any case), or null. */
export function childNamed(el: XmlEl, name: string): XmlEl | null {
  const want = name.toLowerCase();
  for (const c of el.children) if (typeof c !== "string" && c.name.toLowerCase() === want) return c;
  return null;
}

/** Every text inside `el`, in order, joined. */
export function textOf(el: XmlEl): string {
  let out = "";
  const pending: (XmlEl | string)[] = [el];
  while (pending.length) {
    const n = pending.pop()!;
    if (typeof n === "string") out += n;
    else for (let k = n.children.length - 1; k >= 0; k--) pending.push(n.children[k]);
  }
  return out;
}
