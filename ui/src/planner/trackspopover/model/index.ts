// The Tracks popover's data: its rows and the track move behind its drag.

export * from "./trackRows";
