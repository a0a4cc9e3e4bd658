// The last format chosen for each writing style, kept in the page's storage
// so the next compile of a board of that style opens on it.

import { readPageItem, writePageItem } from "../kit/storage";
import type { WritingStyle } from "../writer/model";
import { formatKey, initialFormat, type CompileFormat } from "./model/compileFormats";
import type { CompilePurpose } from "./compileRequests";

/** The format the dialog opens on for a board of `style`. */
export function openingFormat(style: WritingStyle, purpose: CompilePurpose, desktop: boolean): CompileFormat {
  return initialFormat(readPageItem(formatKey(style)), style, purpose, desktop);
}

/** Remembers the writer's choice for `style`; a storage that refuses it changes nothing. */
export function rememberFormat(style: WritingStyle, format: CompileFormat): void {
  writePageItem(formatKey(style), format);
}
