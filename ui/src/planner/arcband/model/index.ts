// The chapter arc band as data: stages from the board's structure markers
// and labels, the node and label edits, and where the band draws its marks.

export * from "./arcStages";
export * from "./arcNodes";
export * from "./bandMarks";
