// The book's style sheet: the base rules every EPUB carries, then what the
// board's writing style adds (plain paragraphs, or one rule per script
// element laid out from the same geometry as the script pages).

import { geomFor, isScriptLike, TEXT_WIDTH_IN, textIndents, type ScriptEl } from "../../writer/model";

const DRAFT_TILE =
  "<svg xmlns='http://www.w3.org/2000/svg' width='420' height='320'>" +
  "<text x='210' y='170' text-anchor='middle' font-family='Georgia' font-size='56' fill='#888888' fill-opacity='0.13' " +
  "transform='rotate(-30 210 170)'>DRAFT</text></svg>";

const BASE = [
  'body { font-family: Georgia, "Times New Roman", serif; line-height: 1.6; margin: 1em; }',
  "p { margin: 0; text-indent: 1.4em; }",
  "p.first, p.sep { text-indent: 0; }",
  "p.sep { text-align: center; margin: 1em 0; }",
  "h2.chapter { text-align: center; margin: 3em 0 0.2em; font-weight: bold; }",
  "h3.chapter-name { text-align: center; font-weight: normal; font-style: italic; margin: 0 0 2em; }",
  ".title-page { text-align: center; margin-top: 25vh; }",
  ".title-page h1 { font-size: 1.9em; letter-spacing: 0.06em; }",
  ".title-page p { text-indent: 0; margin-top: 1em; }",
  ".mp p { text-indent: 0; margin-bottom: 0.5em; }",
  ".mp-center { text-align: center; }",
  ".mp-middle { margin-top: 30vh; }",
  ".mp-small { font-size: 0.85em; }",
  ".mp-large { font-size: 1.25em; }",
  ".the-end { text-align: center; margin-top: 3em; }",
  ".cover { text-align: center; margin: 0; }",
  ".cover img { max-width: 100%; max-height: 98vh; }",
  "p.draft-note { text-align: center; text-indent: 0; font-size: 0.75em; color: #888888; margin: 0.8em 0; }",
  `body.wm { background-image: url("data:image/svg+xml,${encodeURIComponent(DRAFT_TILE)}"); background-repeat: repeat; }`,
];

function percentOfText(inches: number): string {
  return `${((inches / TEXT_WIDTH_IN) * 100).toFixed(1)}%`;
}

/** The rule of one script element: its space above, indents, case, slant and alignment. */
function scriptRule(el: ScriptEl, style: string): string {
  const g = geomFor(style)[el];
  const ind = textIndents(g);
  const top = g.blankBefore > 0 ? `${(0.9 * g.blankBefore).toFixed(2)}em` : "0";
  const decl = [`margin: ${top} ${ind.right > 0 ? percentOfText(ind.right) : "0"} 0 ${ind.left > 0 ? percentOfText(ind.left) : "0"};`];
  decl.push("text-indent: 0;");
  if (g.caps) decl.push("text-transform: uppercase;");
  if (g.italic) decl.push("font-style: italic;");
  if (g.rightAlign) decl.push("text-align: right;");
  else if (g.center) decl.push("text-align: center;");
  return `p.${el} { ${decl.join(" ")} }`;
}

/** The style sheet of a book in `style`. */
export function epubStyleSheet(style: string | null | undefined): string {
  const rules = [...BASE];
  if (style === "plain") rules.push("p { margin: 0 0 0.75em; text-indent: 0; }");
  if (isScriptLike(style)) {
    rules.push("p { text-indent: 0; }");
    for (const el of Object.keys(geomFor(style)) as ScriptEl[]) rules.push(scriptRule(el, style));
  }
  return `${rules.join("\n")}\n`;
}
