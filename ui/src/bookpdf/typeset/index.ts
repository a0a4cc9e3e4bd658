// Book typesetting: the measures of a printed book, its body and its paged document.

export * from "./bookMeasures";
export * from "./bookFonts";
export * from "./bookBody";
export * from "./bookDocument";
export * from "./typesetBook";
export * from "./scriptPages";
export * from "./printFigures";
