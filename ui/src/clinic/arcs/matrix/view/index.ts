// The Arcs panel and its Matrix.

export { ArcMatrixPanel } from "./ArcMatrixPanel";
export { arcMatrixParts } from "./arcMatrixParts";
