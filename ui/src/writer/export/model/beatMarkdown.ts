// A beat as Markdown: its title as a heading, then each block of the prose
// as a line of text with bold and italics marked, headings, quotes and list
// items with their marks. Gaps keep their marker, as in every export.

import { flattenGapsForExport, isHtmlNote, plainTextParagraphs } from "../../model";
import { parseNoteFragment } from "../../model/parseNoteFragment";

const HEADINGS: Readonly<Record<string, string>> = { H1: "# ", H2: "## ", H3: "### " };

/** The text of an element with bold as double asterisks and italics as single ones. */
function inlineText(node: Node): string {
  let out = "";
  for (const child of node.childNodes) {
    if (child.nodeType === 3) out += child.nodeValue ?? "";
    else if (child.nodeType === 1) {
      const el = child as Element;
      if (el.tagName === "BR") out += "\n";
      else if (el.tagName === "B" || el.tagName === "STRONG") out += `**${inlineText(el)}**`;
      else if (el.tagName === "I" || el.tagName === "EM") out += `*${inlineText(el)}*`;
      else out += inlineText(el);
    }
  }
  return out.replace(/\u00a0/g, " ");
}

function blockLines(el: Element): string[] {
  if (el.tagName === "UL" || el.tagName === "OL")
    return [...el.children].filter((c) => c.tagName === "LI").map((li) => `- ${inlineText(li).trim()}`);
  if (el.tagName === "BLOCKQUOTE") return [`> ${inlineText(el).trim()}`, ""];
  return [`${HEADINGS[el.tagName] ?? ""}${inlineText(el).trim()}`, ""];
}

/** The beat's Markdown file. */
export function beatMarkdown(title: string, note: string): string {
  const lines = [`# ${title.trim() || "Untitled"}`, ""];
  if (!isHtmlNote(note)) {
    for (const para of plainTextParagraphs(note)) lines.push(para, "");
    return lines.join("\n");
  }
  const body = parseNoteFragment(flattenGapsForExport(note, "marker"));
  if (!body) return lines.join("\n");
  for (const node of body.childNodes) {
    if (node.nodeType === 1) {
      const el = node as Element;
      if (el.tagName === "SPAN" && (el.textContent ?? "") === "") continue;
      lines.push(...blockLines(el));
    } else if (node.nodeType === 3 && (node.nodeValue ?? "").trim() !== "") lines.push((node.nodeValue ?? "").trim(), "");
  }
  // A list's items stand together; the list as a whole is followed by a blank line.
  const out: string[] = [];
  for (let i = 0; i < lines.length; i++) {
    out.push(lines[i]);
    if (lines[i].startsWith("- ") && !(lines[i + 1] ?? "").startsWith("- ") && lines[i + 1] !== "") out.push("");
  }
  return out.join("\n");
}
