// The library's pure parts: lens colours, the sea's depths and levels, the
// favourite lists, card usages, the Favourites rows and the names texts.
export * from "./lensColors";
export * from "./psychology";
export * from "./favouriteIds";
export * from "./cardUsages";
export * from "./favouriteRows";
export * from "./namesText";
export * from "./seaFilter";
export * from "./cardRecords";
export * from "./helpSections";
