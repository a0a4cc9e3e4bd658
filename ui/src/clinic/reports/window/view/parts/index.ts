export { BarRow, EmptyState, InsightList, SceneButton, Section, Tile, Tiles, grouped, percent } from "./ReportParts";
export { SceneAxis, type SceneAxisProps } from "./SceneAxis";
