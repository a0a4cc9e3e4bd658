// Draws the chart's plain SVG data as React elements.

import { createElement, type ReactNode } from "react";
import type { SvgNode } from "../../../schedule";

// SVG attribute names the chart uses that React spells in camelCase.
const REACT_NAMES: Readonly<Record<string, string>> = {
  "stroke-width": "strokeWidth",
  "stroke-dasharray": "strokeDasharray",
  "stroke-opacity": "strokeOpacity",
  "fill-opacity": "fillOpacity",
  "clip-path": "clipPath",
  "font-size": "fontSize",
  "text-anchor": "textAnchor",
  "letter-spacing": "letterSpacing",
};

function propsOf(node: SvgNode, key: number): Record<string, string | number> {
  const out: Record<string, string | number> = { key };
  for (const [name, value] of Object.entries(node.attrs)) out[REACT_NAMES[name] ?? name] = value;
  return out;
}

/** The elements of a list of SVG nodes. */
export function SvgNodes({ nodes }: { nodes: readonly SvgNode[] }): ReactNode {
  return nodes.map((n, i) => drawNode(n, i));
}

function drawNode(node: SvgNode, key: number): ReactNode {
  const children = node.text !== undefined ? node.text : node.children?.map((c, i) => drawNode(c, i));
  return createElement(node.tag, propsOf(node, key), children);
}
