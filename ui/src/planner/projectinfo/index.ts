// Project Info: the project as a whole, opened from the menu's Project Info.

export * from "./model";
