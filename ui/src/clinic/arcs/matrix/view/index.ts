// The Arcs panel and its Matrix.

export { ArcMatrixPanel, type ArcMatrixPanelProps } from "./ArcMatrixPanel";
