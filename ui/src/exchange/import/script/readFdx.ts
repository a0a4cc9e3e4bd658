// A Final Draft document: its Paragraphs in order through the scene builder,
// its title page's title, author and contact, and its page size.

import type { ScriptEl } from "../../../writer/model";
import { childNamed, childrenNamed, readXml, textOf, XmlReadError, type XmlEl } from "../xml/readXml";
import { SceneBuilder } from "./sceneBuilder";
import {
  CONTROL_CHARS,
  MAX_SCRIPT_CHARS,
  SCRIPT_TOO_LARGE,
  ScriptImportError,
  type ParsedScript,
  type ScriptPaper,
  type ScriptRun,
} from "./scriptModel";

export const NOT_FINAL_DRAFT = "This is not a Final Draft file.";

const MAPPED: Readonly<Record<string, ScriptEl>> = {
  "scene heading": "s-slug",
  action: "s-action",
  character: "s-char",
  parenthetical: "s-paren",
  dialogue: "s-dial",
  transition: "s-trans",
};
// Kinds with no element of their own, brought in as the nearest one.
const NEAREST: Readonly<Record<string, ScriptEl>> = {
  shot: "s-action",
  general: "s-action",
  "cast list": "s-action",
  lyrics: "s-dial",
};
const ACT_TYPES = new Set(["new act", "end of act", "act break"]);

function descendantsNamed(el: XmlEl, name: string): XmlEl[] {
  const out: XmlEl[] = [];
  const pending: XmlEl[] = [el];
  while (pending.length) {
    const n = pending.pop()!;
    for (const c of n.children) {
      if (typeof c === "string") continue;
      if (c.name === name) out.push(c);
      pending.push(c);
    }
  }
  return out;
}

function runsOf(paragraph: XmlEl): ScriptRun[] {
  return childrenNamed(paragraph, "Text").map((t) => {
    const style = t.attrs.Style ?? "";
    return {
      text: textOf(t).replace(CONTROL_CHARS, ""),
      b: style.includes("Bold"),
      i: style.includes("Italic"),
      u: style.includes("Underline"),
    };
  });
}

const plainText = (paragraph: XmlEl) =>
  runsOf(paragraph)
    .map((r) => r.text)
    .join("")
    .replace(/\s+/g, " ")
    .trim();

interface Counts {
  notes: number;
  dual: number;
  other: number;
}

function readParagraph(p: XmlEl, builder: SceneBuilder, counts: Counts): void {
  const dual = childNamed(p, "DualDialogue");
  // Notes inside a dual-dialogue passage are counted with its own paragraphs.
  for (const c of p.children)
    if (typeof c !== "string" && c !== dual) counts.notes += (c.name === "ScriptNote" ? 1 : 0) + descendantsNamed(c, "ScriptNote").length;
  if (dual) {
    counts.dual++;
    for (const inner of childrenNamed(dual, "Paragraph")) readParagraph(inner, builder, counts);
  }
  const type = (p.attrs.Type ?? "Action").trim();
  const key = type.toLowerCase();
  if (ACT_TYPES.has(key)) {
    builder.act(plainText(p));
    return;
  }
  if (key.startsWith("outline")) {
    counts.other++;
    return;
  }
  const runs = runsOf(p);
  if (dual && runs.every((r) => r.text.trim() === "")) return;
  let el = MAPPED[key];
  if (!el) {
    el = NEAREST[key] ?? "s-action";
    counts.other++;
  }
  const props = childNamed(p, "SceneProperties");
  const title = props?.attrs.Title?.replace(CONTROL_CHARS, "").trim() || null;
  builder.add(el, runs, el === "s-slug" ? title : null);
}

const AUTHOR_MARK = /^(?:(?:written|screenplay)\s+)?by$/i;

function titlePage(root: XmlEl): { title: string; author: string; contact: string } {
  const page = childNamed(root, "TitlePage");
  let title = "";
  let author = "";
  let marked = false;
  const contact: string[] = [];
  for (const p of page ? descendantsNamed(page, "Paragraph") : []) {
    const text = plainText(p);
    if (text === "") continue;
    if ((p.attrs.Alignment ?? "").toLowerCase() === "center") {
      if (AUTHOR_MARK.test(text)) marked = true;
      else if (marked && author === "") author = text;
      else if (title === "") title = text;
    } else if (!/^marked for/i.test(text)) contact.push(text);
  }
  return { title, author, contact: contact.join("\n") };
}

function paperOf(root: XmlEl): ScriptPaper | null {
  const size = descendantsNamed(root, "PageSize")[0];
  const width = Number.parseFloat(size?.attrs.Width ?? "");
  if (!Number.isFinite(width)) return null;
  if (Math.abs(width - 8.27) <= 0.1) return "a4";
  if (Math.abs(width - 8.5) <= 0.1) return "letter";
  return null;
}

/** The script of a Final Draft text; throws `ScriptImportError` with the message to show. */
export function readFdx(text: string): ParsedScript {
  if (text.length > MAX_SCRIPT_CHARS) throw new ScriptImportError(SCRIPT_TOO_LARGE);
  let root: XmlEl;
  try {
    // Stray control characters (which XML forbids) are dropped rather than refusing the whole script.
    root = readXml(text.replace(CONTROL_CHARS, ""));
  } catch (err) {
    if (err instanceof XmlReadError) throw new ScriptImportError(NOT_FINAL_DRAFT);
    throw err;
  }
  if (root.name !== "FinalDraft") throw new ScriptImportError(NOT_FINAL_DRAFT);
  const builder = new SceneBuilder();
  const counts: Counts = { notes: 0, dual: 0, other: 0 };
  const content = childNamed(root, "Content");
  for (const p of content ? childrenNamed(content, "Paragraph") : []) readParagraph(p, builder, counts);
  const { scenes, acts } = builder.scenesBuilt();
  return { ...titlePage(root), paper: paperOf(root), scenes, acts, ...counts };
}
