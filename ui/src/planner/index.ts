// The planner's public surface: the board record (model/), the toolbar,
// the board on screen, drag and drop, stacks, chapters and history.

export * from "./model";

// The toolbar above the board and the host of the panels it opens.
export * from "./toolbar";

// Drag and drop on the board.
export * from "./dnd";
// Stacked cards and the stack viewer.
export * from "./stacks";
// Chapters, acts, labels, title clean-ups and the Chapters view.
export * from "./chapters";
// Undo and revision history.
export * from "./history";
