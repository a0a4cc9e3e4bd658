// Writing styles decide how a beat's paragraphs are laid out: a novel's
// indented paragraphs, non-fiction's spaced blocks, or script geometry.
// A beat takes its track's style, else its board's; research is always plain.

import {
  cols,
  geomFor,
  lineCols,
  SCRIPT_ADVANCE_PT,
  SCRIPT_FONT_PT,
  SCRIPT_LINE_PT,
  SCRIPT_TRACKING_PT,
  textIndents,
  TEXT_WIDTH_IN,
} from "./geomFor";
import { SCRIPT_ELS } from "./contdCues";

/** The four writing styles. */
export type WritingStyle = "book" | "script" | "play" | "plain";

/** The styles in menu order. */
export const WRITING_STYLES: readonly WritingStyle[] = ["book", "plain", "script", "play"];

/** The display name of each style. */
export const STYLE_LABEL: Readonly<Record<WritingStyle, string>> = {
  book: "Novel",
  plain: "Non-Fiction",
  script: "Screenplay",
  play: "Play",
};

/** One sentence on how each style lays prose out. */
export const STYLE_BLURB: Readonly<Record<WritingStyle, string>> = {
  book: "First-line indent, no gap between paragraphs.",
  plain: "Block paragraphs with a gap, no indent.",
  script: "Courier, industry screenplay layout, exports to Final Draft.",
  play: "Centred cues, full-width dialogue, italic stage directions.",
};

/** The word for a group of beats in each style, one and many. */
export const GROUP_LABEL: Readonly<Record<WritingStyle, { one: string; many: string }>> = {
  book: { one: "Chapter", many: "Chapters" },
  plain: { one: "Chapter", many: "Chapters" },
  script: { one: "Scene", many: "Scenes" },
  play: { one: "Scene", many: "Scenes" },
};

/** `value` when it names a writing style, else null. */
export function normalizeWritingStyle(value: unknown): WritingStyle | null {
  return typeof value === "string" && (WRITING_STYLES as readonly string[]).includes(value) ? (value as WritingStyle) : null;
}

/** The style a beat is written in: "plain" for research cards, else the track's, else the board's, else "plain". */
export function resolveStyle(boardStyle: unknown, trackStyle?: unknown, cardMode?: unknown): WritingStyle {
  if (cardMode === "research") return "plain";
  return normalizeWritingStyle(trackStyle) ?? normalizeWritingStyle(boardStyle) ?? "plain";
}

/** True for the styles laid out as scripts. */
export function isScriptLike(style: unknown): style is "script" | "play" {
  return style === "script" || style === "play";
}

/** The class that applies a style's layout to an editor or a document. */
export function styleClass(style: WritingStyle): string {
  return `qm-style-${style}`;
}

const SCRIPT_FONT = "var(--font-courier-prime), 'Courier Prime', 'Courier New', Courier, monospace";

function proseCss(style: "book" | "plain"): string {
  const scope = `.${styleClass(style)}`;
  const para = style === "book" ? "margin: 0; text-indent: 2.5em;" : "margin: 0 0 0.75em; text-indent: 0;";
  return [
    `${scope} p, ${scope} div { ${para} }`,
    `${scope} p.bw-scene-break { text-indent: 0; text-align: center; letter-spacing: 0.6em; margin: 0.75em 0; opacity: 0.6; }`,
  ].join("\n");
}

function screenplayCss(): string {
  const scope = `.${styleClass("script")}`;
  const rules = [
    `${scope} { box-sizing: content-box; max-width: ${TEXT_WIDTH_IN}in; font-family: ${SCRIPT_FONT}; font-size: ${SCRIPT_FONT_PT}pt; line-height: ${SCRIPT_LINE_PT}pt; letter-spacing: ${SCRIPT_TRACKING_PT}pt; }`,
    `${scope} p, ${scope} div { margin: 0; text-indent: 0; box-sizing: border-box; }`,
  ];
  for (const { el } of SCRIPT_ELS) {
    const g = geomFor("script")[el];
    const ind = textIndents(g);
    const decls = [`margin-top: ${SCRIPT_LINE_PT * g.blankBefore}pt`, `padding-left: ${ind.left}in`];
    if (g.rightAlign || g.center) decls.push(`padding-right: ${ind.right}in`);
    else decls.push(`max-width: calc(${ind.left}in + ${(lineCols(g) + 0.5) * SCRIPT_ADVANCE_PT}pt)`);
    if (g.caps) decls.push("text-transform: uppercase");
    if (g.italic) decls.push("font-style: italic");
    if (g.rightAlign) decls.push("text-align: right");
    if (g.center) decls.push("text-align: center");
    rules.push(`${scope} .${el} { ${decls.join("; ")}; }`);
  }
  rules.push(`${scope} .s-char[data-auto-contd]::after { content: " (CONT'D)"; }`);
  return rules.join("\n");
}

function playCss(): string {
  const scope = `.${styleClass("play")}`;
  const rules = [
    `${scope} { max-width: 60ch; line-height: 1.3; font-family: ${SCRIPT_FONT}; }`,
    `${scope} p, ${scope} div { margin: 0; text-indent: 0; }`,
  ];
  for (const { el } of SCRIPT_ELS) {
    const g = geomFor("play")[el];
    const ind = textIndents(g);
    const decls = [`margin-top: ${0.9 * g.blankBefore}em`, `padding-left: ${cols(ind.left)}ch`];
    if (g.rightAlign || g.center || ind.right > 0) decls.push(`padding-right: ${cols(ind.right)}ch`);
    if (g.caps) decls.push("text-transform: uppercase");
    if (g.italic) decls.push("font-style: italic");
    if (g.rightAlign) decls.push("text-align: right");
    if (g.center) decls.push("text-align: center");
    rules.push(`${scope} .${el} { ${decls.join("; ")}; }`);
  }
  return rules.join("\n");
}

/** The layout rules of one style (all four without an argument), scoped by `styleClass`. */
export function writingStyleCss(style?: WritingStyle): string {
  const build: Record<WritingStyle, () => string> = {
    book: () => proseCss("book"),
    plain: () => proseCss("plain"),
    script: screenplayCss,
    play: playCss,
  };
  return (style ? [style] : WRITING_STYLES).map((s) => build[s]()).join("\n");
}
