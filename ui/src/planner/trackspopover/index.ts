// The Tracks popover: the board's titled tracks listed to select, rename,
// reorder and delete them.

export * from "./model";
