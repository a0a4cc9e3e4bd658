// Compiling a board: the compile model (reading order, paragraphs, headings,
// matter pages, fingerprints, file names, screenplay pages) and the writers.

export * from "./compile/noteToParas";
export * from "./compile/compileOrder";
export * from "./compile/chapterHeadings";
export * from "./compile/compileMeta";
export * from "./compile/exportSnapshot";
export * from "./compile/compileInput";
export * from "./compile/paginateScript";
export * from "./docx/compileDocx";
export { escapeXml } from "./docx/xmlText";
export * from "./compile/covers";
export * from "./io/compileFiles";
export * from "./diff";
export * from "./scripts";
export * from "./epub";
export * from "./text";
export * from "./compile/storyChapters";
export * from "./boards";
export * from "./bible";
export * from "./scrivener";
export * from "./annotated/buildAnnotatedManuscriptHtml";
