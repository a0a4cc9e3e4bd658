// The screenplay model of a beat: paragraph classes, what Enter starts after
// each, how a scene heading or a character cue is recognised, and the
// " (CONT'D)" a cue earns when the same character speaks again in a scene.

import { stripBeatIdMarker } from "./finalizeNoteHtml";
import { parseNoteFragment } from "./parseNoteFragment";
import { isHtmlNote, plainTextParagraphs, stripZeroWidth } from "./plainTextParagraphs";

/** The six paragraph classes of a script. */
export type ScriptEl = "s-slug" | "s-action" | "s-char" | "s-dial" | "s-paren" | "s-trans";

/** One paragraph class with its toolbar label, digit key, Final Draft paragraph type and hint. */
export interface ScriptElInfo {
  el: ScriptEl;
  label: string;
  digit: number;
  fdxType: string;
  hint: string;
}

/** The paragraph classes in digit-key order. */
export const SCRIPT_ELS: readonly ScriptElInfo[] = [
  { el: "s-slug", label: "SLUG", digit: 1, fdxType: "Scene Heading", hint: "Scene heading (INT./EXT.)" },
  { el: "s-action", label: "Action", digit: 2, fdxType: "Action", hint: "Action / description" },
  { el: "s-char", label: "CHAR", digit: 3, fdxType: "Character", hint: "Character name" },
  { el: "s-dial", label: "Dial", digit: 4, fdxType: "Dialogue", hint: "Dialogue" },
  { el: "s-paren", label: "(Paren)", digit: 5, fdxType: "Parenthetical", hint: "Parenthetical" },
  { el: "s-trans", label: "TRANS", digit: 6, fdxType: "Transition", hint: "Transition" },
];

const SCRIPT_EL_SET: ReadonlySet<string> = new Set(SCRIPT_ELS.map((e) => e.el));

/** The Final Draft paragraph type of each class. */
export const FDX_TYPE: Readonly<Record<ScriptEl, string>> = Object.fromEntries(SCRIPT_ELS.map((e) => [e.el, e.fdxType])) as Record<
  ScriptEl,
  string
>;

/** Tab's order through the classes; null is a paragraph without one. */
export const SCRIPT_CYCLE: readonly (ScriptEl | null)[] = [null, "s-slug", "s-action", "s-char", "s-dial", "s-paren", "s-trans"];

/** The class of the paragraph Enter starts after each class ("" for none). */
export const NEXT_ELEMENT: Readonly<Record<ScriptEl | "", ScriptEl>> = {
  "": "s-action",
  "s-slug": "s-action",
  "s-action": "s-action",
  "s-char": "s-dial",
  "s-paren": "s-dial",
  "s-dial": "s-action",
  "s-trans": "s-slug",
};

/** A scene heading's start: INT, EXT, EST, I/E or INT./EXT, then a full stop or white space, in any case. */
export const SLUG_START = /^(?:INT\.\/EXT|I\/E|INT|EXT|EST)[.\s]/i;

/** True when `value` is one of the six classes. */
export function isScriptEl(value: unknown): value is ScriptEl {
  return typeof value === "string" && SCRIPT_EL_SET.has(value);
}

/** The script class an element carries, or null. */
export function scriptElOf(el: Pick<Element, "classList">): ScriptEl | null {
  for (const cls of el.classList) if (isScriptEl(cls)) return cls;
  return null;
}

const SCRIPT_CLASS_ATTR =
  /\sclass\s*=\s*(?:"(s-(?:slug|action|char|dial|paren|trans))"|'(s-(?:slug|action|char|dial|paren|trans))'|(s-(?:slug|action|char|dial|paren|trans))(?=[\s/>]))/;

/** True when a note holds an element whose class attribute is exactly one of the six classes. */
export function isScriptHtml(html: string | null | undefined): boolean {
  return !!html && SCRIPT_CLASS_ATTR.test(html);
}

/** The speaker of a character cue: parenthesised parts removed, white space collapsed, upper case. */
export function cueName(text: string): string {
  return text
    .replace(/\([^)]*\)/g, " ")
    .replace(/\s+/g, " ")
    .trim()
    .toUpperCase();
}

const WRITTEN_CONTD = /(?<![\p{L}\p{N}])(?:CONT'D|CONT’D|CONTD|CONTINUED)(?![\p{L}\p{N}])/iu;

/** A script paragraph as the cue rules read it. */
export interface ScriptPara {
  el: ScriptEl | null;
  text: string;
}

/** For each paragraph, whether it is a character cue that repeats the last speaker of its scene without saying so. */
export function contdCues(paras: readonly ScriptPara[]): boolean[] {
  let last: string | null = null;
  return paras.map((p) => {
    if (p.el === "s-slug") {
      last = null;
      return false;
    }
    if (p.el !== "s-char") return false;
    const speaker = cueName(p.text);
    const continued = speaker !== "" && speaker === last && !WRITTEN_CONTD.test(p.text);
    last = speaker;
    return continued;
  });
}

/** The class a line pasted or imported into a script takes: a transition, a character cue, or none. */
export function capsLineElement(line: string): ScriptEl | null {
  const text = line.replace(/\s+/g, " ").trim();
  if (!/\p{Lu}/u.test(text) || /\p{Ll}/u.test(text)) return null;
  if (/ TO:$/.test(text) || text === "FADE OUT." || text === "FADE TO BLACK.") return "s-trans";
  if (SLUG_START.test(text) || /[.!?:]$/.test(text) || text.length > 38) return null;
  return "s-char";
}

/** The element a paragraph of no element or Action takes when its line is all capitals (a cue or a transition), or null. */
export function capsPromotion(current: ScriptEl | null, line: string): ScriptEl | null {
  return current === null || current === "s-action" ? capsLineElement(line) : null;
}

const BLOCK_TAGS = new Set(["P", "DIV", "H1", "H2", "H3", "H4", "H5", "H6", "LI", "BLOCKQUOTE", "UL", "OL", "HR"]);

/** The paragraphs of a note with their script class (null for none), blank ones left out. */
export function scriptParagraphs(note: string | null | undefined): ScriptPara[] {
  if (!note || note.trim() === "") return [];
  if (!isHtmlNote(note)) return plainTextParagraphs(stripZeroWidth(note)).map((text) => ({ el: null, text }));
  const body = parseNoteFragment(stripBeatIdMarker(note));
  if (!body) return [];
  const out: ScriptPara[] = [];
  let text = "";
  let el: ScriptEl | null = null;
  const flush = () => {
    const clean = stripZeroWidth(text).replace(/\s+/g, " ").trim();
    if (clean) out.push({ el, text: clean });
    text = "";
  };
  // Blocks and line breaks end a paragraph; loose text between blocks is a paragraph of its own.
  const walk = (node: Node, blockEl: ScriptEl | null): void => {
    if (node.nodeType === 3) {
      if (text === "") el = blockEl;
      text += node.nodeValue ?? "";
      return;
    }
    if (node.nodeType !== 1) return;
    const element = node as Element;
    if (element.tagName === "BR") {
      flush();
      return;
    }
    if (!BLOCK_TAGS.has(element.tagName)) {
      for (const child of element.childNodes) walk(child, blockEl);
      return;
    }
    flush();
    const own = scriptElOf(element) ?? blockEl;
    for (const child of element.childNodes) walk(child, own);
    flush();
  };
  for (const child of body.childNodes) walk(child, null);
  flush();
  return out;
}

/** Marks the repeated cues among the paragraphs of `root` (an editor) with data-auto-contd, and clears it from the rest. */
export function applyContdCues(root: Element): void {
  const paras = [...root.children].filter((c) => c.tagName === "P" || c.tagName === "DIV");
  const marks = contdCues(paras.map((p) => ({ el: scriptElOf(p), text: stripZeroWidth(p.textContent ?? "") })));
  paras.forEach((p, i) => {
    if (marks[i]) p.setAttribute("data-auto-contd", "");
    else p.removeAttribute("data-auto-contd");
  });
}
