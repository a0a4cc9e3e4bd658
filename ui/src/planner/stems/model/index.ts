// The stems' pure parts: themes, names of saved images, the studio's
// settings and library, setting a line to fit, and the 72 dpi edits.

export * from "./stemTheme";
export * from "./stemFileNames";
export * from "./studioSettings";
export * from "./fitText";
export * from "./imageDensity";
export * from "./stemRecords";
export * from "./stemLibrary";
export * from "./noteCardPalette";
export * from "./stemWords";
export * from "./stemLook";
export * from "./stemContext";
