// An edited review copy read into a `Review`: the body's scenes, the
// comments anchored in them, and the export id the copy was sent with.

import { XmlReadError, childrenNamed, readXml, textOf, type XmlEl } from "../xml/readXml";
import { readDocumentXml, type CommentRecord } from "./readDocumentXml";
import { COMMENTS_PART, CUSTOM_PART, DOCUMENT_PART, readDocxParts, type DocxLimits } from "./readDocxParts";
import { DocxReadError, type Review } from "./reviewModel";

/** The custom property that names the export a copy came from. */
export const EXPORT_ID_PROPERTY = "QuillmereExportId";

function descendants(el: XmlEl, name: string, out: XmlEl[] = []): XmlEl[] {
  for (const c of el.children) {
    if (typeof c === "string") continue;
    if (c.name === name) out.push(c);
    else descendants(c, name, out);
  }
  return out;
}

function readPart(xml: string): XmlEl {
  try {
    return readXml(xml);
  } catch (err) {
    if (err instanceof XmlReadError) throw new DocxReadError(`Its text is not well-formed XML (${err.message}).`);
    throw err;
  }
}

/** Every comment of "word/comments.xml" by id. */
export function readComments(xml: string | undefined): Map<string, CommentRecord> {
  const out = new Map<string, CommentRecord>();
  if (xml === undefined) return out;
  for (const c of descendants(readPart(xml), "w:comment")) {
    const id = c.attrs["w:id"] ?? "";
    if (out.has(id)) continue;
    const paras = descendants(c, "w:p");
    const blocks = paras.length > 0 ? paras : [c];
    const text = blocks
      .map((p) => descendants(p, "w:t").map(textOf).join(""))
      .filter((t) => t !== "")
      .join("\n");
    out.set(id, { id, author: c.attrs["w:author"] ?? "", date: c.attrs["w:date"] ?? "", text });
  }
  return out;
}

/** The export id of "docProps/custom.xml", or null. */
export function readExportId(xml: string | undefined): string | null {
  if (xml === undefined) return null;
  for (const prop of childrenNamed(readPart(xml), "property")) {
    if (prop.attrs.name !== EXPORT_ID_PROPERTY) continue;
    const value = textOf(prop).trim();
    return value === "" ? null : value;
  }
  return null;
}

/** The review held by a Word document's bytes; throws `DocxReadError` with the sentence to show. */
export function readReview(bytes: Uint8Array, limits?: DocxLimits): Review {
  const parts = readDocxParts(bytes, limits);
  const comments = readComments(parts.get(COMMENTS_PART));
  const exportId = readExportId(parts.get(CUSTOM_PART));
  const body = readDocumentXml(parts.get(DOCUMENT_PART)!, comments);
  return { exportId, beats: body.beats, loose: body.loose, authors: [...body.authors].sort((a, b) => a.localeCompare(b)) };
}
