// The chart is handed to the screen as a tree of plain SVG elements, so the
// drawing stays a pure function of its data and any view can render it.

/** One SVG element: its tag, attributes, children and text. */
export interface SvgNode {
  tag: string;
  attrs: Readonly<Record<string, string | number>>;
  children?: readonly SvgNode[];
  text?: string;
}

/** An element with the given attributes and children. */
export function el(tag: string, attrs: Record<string, string | number>, children?: readonly SvgNode[]): SvgNode {
  return children && children.length > 0 ? { tag, attrs, children } : { tag, attrs };
}

/** A text element. */
export function textEl(attrs: Record<string, string | number>, text: string): SvgNode {
  return { tag: "text", attrs, text };
}

/** The hover text of an element, as SVG shows it: a title child. */
export function hoverTitle(lines: readonly string[]): SvgNode {
  return { tag: "title", attrs: {}, text: lines.join("\n") };
}
