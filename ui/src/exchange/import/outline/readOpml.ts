// An OPML outline: the level of outlines that holds the scenes' parents
// becomes the slots, their children the stacked cards, `_note` their notes.

import { childNamed, childrenNamed, readXml, textOf, XmlReadError, type XmlEl } from "../xml/readXml";
import { nameFromFile, type ImportedChapter, type ReadOutline } from "./outlineModel";
import { OutlineError } from "./outlineErrors";

export const OPML_UNREADABLE = "That OPML file couldn't be read. It may be damaged, or it isn't a valid OPML file.";
export const OPML_NO_BODY = "Invalid OPML: no <body> element found.";

const outlinesOf = (el: XmlEl) => childrenNamed(el, "outline");
const isLeaf = (el: XmlEl) => outlinesOf(el).length === 0;

// The first level, going down, where some outline's children are all leaves.
// A level of leaves only is a flat list of slots and is used as it stands
// (going below it would find nothing).
function chapterLevel(body: XmlEl): XmlEl[] {
  let level = outlinesOf(body);
  for (;;) {
    if (level.length === 0 || level.every(isLeaf)) return level;
    if (level.some((o) => !isLeaf(o) && outlinesOf(o).every(isLeaf))) return level;
    level = level.length === 1 ? outlinesOf(level[0]) : level.flatMap(outlinesOf);
  }
}

const attr = (el: XmlEl, name: string) => (el.attrs[name] ?? "").trim();

/** The chapters of an OPML text; throws `OutlineError` with the message to show. */
export function readOpml(fileName: string, text: string): ReadOutline {
  let root: XmlEl;
  try {
    root = readXml(text);
  } catch (err) {
    if (err instanceof XmlReadError) throw new OutlineError(OPML_UNREADABLE);
    throw err;
  }
  const head = childNamed(root, "head");
  const title = head ? childNamed(head, "title") : null;
  const name = (title ? textOf(title).trim() : "") || nameFromFile(fileName, /\.(?:opml|xml)$/i) || "Imported Story";
  const body = childNamed(root, "body");
  if (!body) throw new OutlineError(OPML_NO_BODY);
  const chapters: ImportedChapter[] = chapterLevel(body).map((o) => ({
    title: attr(o, "text"),
    note: attr(o, "_note"),
    prose: "",
    beats: outlinesOf(o).map((b) => ({ title: attr(b, "text"), note: attr(b, "_note"), prose: "" })),
  }));
  return { name, chapters };
}
