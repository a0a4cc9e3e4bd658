// The EPUB writer: a compiled manuscript as an EPUB 3 book, and the cover it can carry.

export { compileEpub, epubModified, EPUB_MIMETYPE } from "./compileEpub";
export { epubCoverOf, type EpubCover } from "./epubCover";
export { chapterLabel } from "./epubChapters";
