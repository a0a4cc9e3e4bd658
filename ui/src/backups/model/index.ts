// The pure parts of Restore Earlier Version: its texts, rows and formats.

export * from "./restoreTexts";
export * from "./restoreRows";
export * from "./backupFormats";
