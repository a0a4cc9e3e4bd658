// The compiled manuscript as an EPUB 3 book: "mimetype" first and stored, the
// container, the style sheet, an optional cover, the notice of a marked copy,
// the title page, matter pages and chapters, the contents and the package
// document that lists them in reading order.

import { strToU8, zipSync, type Zippable } from "fflate";
import { migrateMatterPages, type MatterPage } from "../compile/compileMeta";
import { noticeLine, type CompileInput } from "../compile/compileInput";
import { noteToParas } from "../compile/noteToParas";
import { escapeXml } from "../docx/xmlText";
import { epubChapters } from "./epubChapters";
import { epubCoverOf } from "./epubCover";
import { coverBody, matterBody, navDocument, noticeBody, titleBody, xhtmlDocument, type NavEntry } from "./epubPages";
import { epubStyleSheet } from "./epubStyle";

/** The title of a book compiled without one, as its file is named. */
const UNTITLED = "Manuscript";

/** The media type an EPUB's "mimetype" entry holds. */
export const EPUB_MIMETYPE = "application/epub+zip";

const CONTAINER =
  '<?xml version="1.0" encoding="UTF-8"?>\n' +
  '<container version="1.0" xmlns="urn:oasis:names:tc:opendocument:xmlns:container">' +
  '<rootfiles><rootfile full-path="OEBPS/content.opf" media-type="application/oebps-package+xml"/></rootfiles></container>\n';

/** One content document in reading order. */
interface Doc {
  id: string;
  file: string;
  xhtml: string;
  /** Its entry in the contents, when it has one. */
  label: string | null;
}

function bookId(): string {
  const c = (globalThis as { crypto?: { randomUUID?: () => string } }).crypto;
  if (c?.randomUUID) return c.randomUUID();
  return `${Date.now()}-${Math.random().toString(36).slice(2, 12)}`;
}

/** The time as the package's modified date: ISO form without milliseconds. */
export function epubModified(now: Date): string {
  return now.toISOString().replace(/\.\d{3}Z$/, "Z");
}

function matterDocs(pages: readonly MatterPage[], kind: MatterPage["kind"], fallback: string, bodyClass: string | undefined): Doc[] {
  return pages
    .filter((p) => p.kind === kind)
    .map((page, k) => {
      const title = page.title.trim();
      return {
        id: `${kind}${k + 1}`,
        file: `${kind}-${k + 1}.xhtml`,
        xhtml: xhtmlDocument(title || fallback, matterBody(page, noteToParas(page.html)), { bodyClass }),
        label: title || null,
      };
    });
}

/** Writes the compile input as an EPUB book with `cover` (a data URL; left out unless its bytes are JPEG or PNG) and returns the bytes. */
export function compileEpub(input: CompileInput, cover?: string | null, now: Date = new Date()): Uint8Array {
  const style = input.writingStyle ?? "book";
  // A book must have a title: the package, its pages and the contents all need one.
  const bookTitle = input.title.trim() || UNTITLED;
  const meta = input.meta;
  const author = meta.author.trim();
  const watermark = input.watermark ?? null;
  const draft = !!watermark?.draft;
  const notice = watermark ? noticeLine(watermark) : null;
  const wm = draft ? "wm" : undefined;
  const picture = epubCoverOf(cover);
  const pages = migrateMatterPages(meta);

  const docs: Doc[] = [];
  if (picture)
    docs.push({ id: "coverpage", file: "cover.xhtml", xhtml: xhtmlDocument("Cover", coverBody(bookTitle, picture.path)), label: null });
  if (watermark && notice) {
    const title = draft ? "Draft Notice" : "Notice";
    docs.push({
      id: "notice",
      file: "notice.xhtml",
      xhtml: xhtmlDocument(title, noticeBody(notice, draft), { bodyClass: wm }),
      label: null,
    });
  }
  docs.push({
    id: "titlepage",
    file: "title.xhtml",
    xhtml: xhtmlDocument("Title Page", titleBody(bookTitle, author), { bodyClass: wm }),
    label: "Title Page",
  });
  docs.push(...matterDocs(pages, "front", "Front Matter", wm));
  epubChapters(input.chapters, meta, style, bookTitle, notice).forEach((c, k) =>
    docs.push({ id: `ch${k + 1}`, file: `ch-${k + 1}.xhtml`, xhtml: xhtmlDocument(c.label, c.body, { bodyClass: wm }), label: c.label }),
  );
  docs.push(...matterDocs(pages, "back", "Back Matter", wm));

  const nav: NavEntry[] = docs.filter((d) => d.label !== null).map((d) => ({ href: d.file, label: d.label as string }));
  const title = draft ? `${bookTitle} (DRAFT)` : bookTitle;
  const metadata = [
    `<dc:identifier id="bookid">urn:uuid:${escapeXml(bookId())}</dc:identifier>`,
    `<dc:title>${escapeXml(title)}</dc:title>`,
    author ? `<dc:creator>${escapeXml(author)}</dc:creator>` : "",
    "<dc:language>en</dc:language>",
    `<meta property="dcterms:modified">${epubModified(now)}</meta>`,
    picture ? '<meta name="cover" content="cover-img"/>' : "",
  ].filter(Boolean);
  const manifest = [
    '<item id="nav" href="nav.xhtml" media-type="application/xhtml+xml" properties="nav"/>',
    '<item id="css" href="style.css" media-type="text/css"/>',
    picture ? `<item id="cover-img" href="${picture.path}" media-type="${picture.mediaType}" properties="cover-image"/>` : "",
    ...docs.map((d) => `<item id="${d.id}" href="${d.file}" media-type="application/xhtml+xml"/>`),
  ].filter(Boolean);
  const spine = docs.map((d) => `<itemref idref="${d.id}"/>`);
  const opf =
    '<?xml version="1.0" encoding="UTF-8"?>\n' +
    '<package xmlns="http://www.idpf.org/2007/opf" version="3.0" unique-identifier="bookid" xml:lang="en">\n' +
    `<metadata xmlns:dc="http://purl.org/dc/elements/1.1/">\n${metadata.join("\n")}\n</metadata>\n` +
    `<manifest>\n${manifest.join("\n")}\n</manifest>\n` +
    `<spine>\n${spine.join("\n")}\n</spine>\n</package>\n`;

  // Readers find the book by its first entry: "mimetype", uncompressed, before all else.
  const files: Zippable = {
    mimetype: [strToU8(EPUB_MIMETYPE), { level: 0 }],
    "META-INF/container.xml": strToU8(CONTAINER),
    "OEBPS/style.css": strToU8(epubStyleSheet(style)),
  };
  if (picture) files[`OEBPS/${picture.path}`] = [picture.bytes, { level: 0 }];
  for (const d of docs) files[`OEBPS/${d.file}`] = strToU8(d.xhtml);
  files["OEBPS/nav.xhtml"] = strToU8(navDocument(nav));
  files["OEBPS/content.opf"] = strToU8(opf);
  return zipSync(files, { level: 6 });
}
