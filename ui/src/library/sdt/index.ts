// The Speed, Demand and Tension words and their steps: a pure module the
// board's records, the library and the charts all read.
export * from "./sdt";
