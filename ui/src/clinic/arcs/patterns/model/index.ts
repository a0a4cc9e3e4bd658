// The pattern checks: pure rules over the board's scenes and plants.
export * from "./rules";
export * from "./findRuns";
export * from "./labels";
export * from "./sceneInputs";
export * from "./evaluate";
export * from "./patternMemo";
