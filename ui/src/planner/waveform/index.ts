// The planner's waveform strip: the board laid out for the pacing chart.
export { boardStripLayout, stripChartInput, waveCardOf, type StripExtras, type StackedMeasures } from "./model/stripInput";
export { stripLayout, boardHasTracks, type StripLayout, type PlotLine, type PlotPoint } from "./model/stripLayout";
export { focalLabel, linkChars } from "./model/matrixConnections";
