// The documents of a character or place group that become names, each with
// its text as plain notes.

import { UNTITLED, type BinderNode } from "./binderModel";

export interface NamedDoc {
  name: string;
  notes: string;
}

const TEMPLATE_NAME = /^(?:character|setting|location|place)\s+sketch$|\btemplate\b/i;
const MAX_NAME = 60;

/** Whether a collapsed title names something rather than a blank, untitled or template document. */
export function isNameTitle(title: string): boolean {
  return title !== "" && title !== UNTITLED && title.length <= MAX_NAME && !TEMPLATE_NAME.test(title);
}

const ENTITIES: Readonly<Record<string, string>> = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'", nbsp: "\u00a0" };

function decodeEntities(text: string): string {
  return text.replace(/&(#x[0-9a-f]{1,6}|#\d{1,7}|[a-z]+);/gi, (whole, body: string) => {
    if (body[0] !== "#") return ENTITIES[body.toLowerCase()] ?? whole;
    const code = body[1] === "x" || body[1] === "X" ? parseInt(body.slice(2), 16) : parseInt(body.slice(1), 10);
    return code > 0 && code <= 0x10ffff ? String.fromCodePoint(code) : whole;
  });
}

/** Note HTML as plain text: a blank line between paragraphs, tags dropped, entities decoded. */
export function htmlToNotes(html: string): string {
  return html
    .split(/<\/p>/i)
    .map((part) => decodeEntities(part.replace(/<[^>]*>/g, "")).trim())
    .filter((part) => part !== "")
    .join("\n\n");
}

/** Every node below the group with a usable name, first of each name (any case) kept. */
export function namedDocs(group: BinderNode): NamedDoc[] {
  const out: NamedDoc[] = [];
  const seen = new Set<string>();
  const walk = (node: BinderNode) => {
    for (const c of node.children) {
      const name = c.title.replace(/\s+/g, " ").trim();
      const key = name.toLowerCase();
      if (isNameTitle(name) && !seen.has(key)) {
        seen.add(key);
        out.push({ name, notes: htmlToNotes(c.html) });
      }
      walk(c);
    }
  };
  walk(group);
  return out;
}
