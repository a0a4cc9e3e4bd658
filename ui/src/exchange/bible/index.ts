// The Story Bible: what the writer knows about the story as Markdown files
// in a ZIP, one per section.

export * from "./bibleData";
export * from "./bibleSections";
export { bibleLocations } from "./bibleLocations";
export { bibleSlug, uniqueSlugFiles } from "./bibleSlug";
export { type BibleFile } from "./castMarkdown";
export { bibleMarkdownFiles, buildBibleZip } from "./bibleZip";
export { buildBibleHtml } from "./bibleHtml";
