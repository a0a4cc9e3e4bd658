// Small edited review copies for the tests: WordprocessingML written the way
// Word and LibreOffice write tracked changes, zipped as a package.

import { strToU8, zipSync } from "fflate";
import type { Board } from "../../../planner/model";
import { beatIdSpan } from "../../../writer/model";
import { beatPlainText } from "../../compile/noteToParas";
import { textHash, type ExportSnapshot } from "../../compile/exportSnapshot";

const esc = (t: string) => t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

/** A run of text, with bold, italics or underline when asked. */
export function r(text: string, look: { b?: boolean; i?: boolean; u?: boolean } = {}): string {
  const props = `${look.b ? "<w:b/>" : ""}${look.i ? "<w:i/>" : ""}${look.u ? '<w:u w:val="single"/>' : ""}`;
  return `<w:r>${props ? `<w:rPr>${props}</w:rPr>` : ""}<w:t xml:space="preserve">${esc(text)}</w:t></w:r>`;
}

/** Inserted runs. */
export function ins(author: string, ...runs: string[]): string {
  return `<w:ins w:id="90" w:author="${author}" w:date="2026-01-02T10:00:00Z">${runs.join("")}</w:ins>`;
}

/** A deleted text. */
export function del(author: string, text: string): string {
  return `<w:del w:id="91" w:author="${author}" w:date="2026-01-02T10:00:00Z"><w:r><w:delText xml:space="preserve">${esc(text)}</w:delText></w:r></w:del>`;
}

/** The properties of a paragraph whose mark `author` deleted (the paragraph runs on into the next). */
export function markDeleted(author: string): string {
  return `<w:pPr><w:rPr><w:del w:id="92" w:author="${author}" w:date="2026-01-02T10:00:00Z"/></w:rPr></w:pPr>`;
}

/** A paragraph outside every scene. */
export function p(content: string): string {
  return `<w:p>${content}</w:p>`;
}

/** The bookmark name a beat id gets in the review copy. */
export const bookmarkOf = (beatId: string) => `b${beatId.replace(/-/g, "")}`;

/** A scene's paragraphs inside its bookmark, the start in the first paragraph and the end in the last, as the export writes them. */
export function scene(beatId: string, id: number, paras: readonly string[]): string {
  return paras
    .map((para, k) => {
      const start = k === 0 ? `<w:bookmarkStart w:id="${id}" w:name="${bookmarkOf(beatId)}"/>` : "";
      const end = k === paras.length - 1 ? `<w:bookmarkEnd w:id="${id}"/>` : "";
      return `<w:p>${start}${para}${end}</w:p>`;
    })
    .join("");
}

export function documentXml(body: string): string {
  return `<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>${body}</w:body></w:document>`;
}

export function commentsXml(list: readonly { id: string; author: string; text: string }[]): string {
  const items = list.map(
    (c) => `<w:comment w:id="${c.id}" w:author="${c.author}" w:date="2026-01-02T10:00:00Z"><w:p>${r(c.text)}</w:p></w:comment>`,
  );
  return `<?xml version="1.0" encoding="UTF-8"?><w:comments xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">${items.join("")}</w:comments>`;
}

export function customXml(exportId: string): string {
  return (
    '<?xml version="1.0" encoding="UTF-8"?><Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/custom-properties" xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">' +
    `<property fmtid="{D5CDD505-2E9C-101B-9397-08002B2CF9AE}" pid="2" name="QuillmereExportId"><vt:lpwstr>${esc(exportId)}</vt:lpwstr></property></Properties>`
  );
}

/** A package of the given body, comments and export id. */
export function reviewDocx(
  body: string,
  options: { comments?: string; exportId?: string; extra?: Record<string, string> } = {},
): Uint8Array {
  const files: Record<string, Uint8Array> = { "word/document.xml": strToU8(documentXml(body)) };
  if (options.comments) files["word/comments.xml"] = strToU8(options.comments);
  if (options.exportId) files["docProps/custom.xml"] = strToU8(customXml(options.exportId));
  for (const [name, text] of Object.entries(options.extra ?? {})) files[name] = strToU8(text);
  return zipSync(files, { level: 6 });
}

/** A card of the board the review is planned against. */
export interface CardSpec {
  beatId: string;
  title: string;
  /** The note without its beat-id span. */
  html: string;
  status?: string;
}

/** A one-board project of the cards, each note carrying its beat id. */
export function reviewBoard(cards: readonly CardSpec[]): Board {
  return {
    id: "board-1",
    name: "Book",
    slotIds: cards.map(() => 1),
    notes: cards.map((c) => beatIdSpan(c.beatId) + c.html),
    titles: cards.map((c) => c.title),
    statuses: cards.map((c) => c.status ?? "draft1"),
  };
}

/** The snapshot of an export that sent each card's current note at `stage`. */
export function sentSnapshot(exportId: string, cards: readonly CardSpec[], stage = "draft1"): ExportSnapshot {
  return {
    exportId,
    at: "2026-01-01T09:00:00.000Z",
    title: "Book",
    beats: cards.map((c) => ({ id: c.beatId, stage, hash: textHash(beatPlainText(c.html)), words: 1 })),
  };
}
