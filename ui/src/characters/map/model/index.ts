// The Character Map screen's own logic: what it reads of the project, one
// arrangement's round trip through the engine, the lines it draws, and the
// worker client that keeps only the latest request.

export * from "./mapInputs";
export * from "./arrangement";
export * from "./drawnLines";
export * from "./layoutClient";
export * from "./layoutParts";
export * from "./linePaths";
export * from "./boardReading";
export * from "./routeMoments";
export * from "./stepFading";
export * from "./zoneResize";
export * from "./sectorName";
