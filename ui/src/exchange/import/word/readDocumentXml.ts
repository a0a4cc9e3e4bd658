// The body of an edited review copy read tag by tag (WordprocessingML,
// ECMA-376-1 §17.3 paragraphs and runs, §17.13 revisions, bookmarks and
// comment ranges). Only the text of w:t and w:delText counts; everything
// else between the tags is layout.

import { SaxesParser, type SaxesTagPlain } from "saxes";
import { DocxReadError, type ReturnedBeat, type ReviewComment, type ReviewRun, type Revision } from "./reviewModel";

/** A comment of comments.xml before it is anchored in the text. */
export interface CommentRecord {
  id: string;
  author: string;
  date: string;
  text: string;
}

export interface ReadBody {
  beats: ReturnedBeat[];
  loose: ReturnedBeat | null;
  authors: Set<string>;
}

const BOOKMARK = /^b([0-9a-fA-F]{32})$/;

/** The beat id a bookmark name carries ("b" and 32 hexadecimal digits, given back in 8-4-4-4-12 form), or null. */
export function beatIdOfBookmark(name: string): string | null {
  const m = BOOKMARK.exec(name);
  if (!m) return null;
  const h = m[1].toLowerCase();
  return `${h.slice(0, 8)}-${h.slice(8, 12)}-${h.slice(12, 16)}-${h.slice(16, 20)}-${h.slice(20)}`;
}

function isOff(value: string | undefined, off: readonly string[]): boolean {
  return value !== undefined && off.includes(value.toLowerCase());
}

interface OpenMark {
  kind: "ins" | "del";
  author: string;
  date: string;
  text: string;
}

interface Para {
  beat: string | null;
  runs: ReviewRun[];
  sent: string;
  returned: string;
  revisions: Revision[];
  comments: ReviewComment[];
  markDeleted: boolean;
}

function newPara(beat: string | null): Para {
  return { beat, runs: [], sent: "", returned: "", revisions: [], comments: [], markDeleted: false };
}

/** The scenes of "word/document.xml", with `comments` anchored where their ranges end. */
export function readDocumentXml(xml: string, comments: ReadonlyMap<string, CommentRecord>): ReadBody {
  const parser = new SaxesParser({ xmlns: false });
  const beats = new Map<string, ReturnedBeat>();
  let loose: ReturnedBeat | null = null;
  const authors = new Set<string>();
  const live: { id: string; beat: string | null }[] = [];
  const marks: OpenMark[] = [];
  const starts = new Map<string, { para: number; returned: number; sent: number }>();
  let para: Para | null = null;
  let paraSerial = 0;
  let paraDepth = 0;
  // The runs and returned text of a paragraph whose mark was deleted, carried into the next one.
  let carried: Para | null = null;
  let inText: "t" | "delText" | null = null;
  let inRun = false;
  let b = false;
  let i = false;
  let u = false;
  let failure: string | null = null;

  const currentBeat = (): string | null => {
    for (let k = live.length - 1; k >= 0; k--) if (live[k].beat !== null) return live[k].beat;
    return null;
  };

  const recordOf = (beat: string | null): ReturnedBeat => {
    if (beat === null) return (loose ??= { id: "", paragraphs: [], sent: [], returned: [], revisions: [], comments: [] });
    let rec = beats.get(beat);
    if (!rec) beats.set(beat, (rec = { id: beat, paragraphs: [], sent: [], returned: [], revisions: [], comments: [] }));
    return rec;
  };

  const keepRuns = (rec: ReturnedBeat, runs: ReviewRun[], returned: string) => {
    if (runs.some((r) => r.text.trim() !== "")) rec.paragraphs.push(runs);
    const r = returned.trim();
    if (r !== "") rec.returned.push(r);
  };

  const endPara = (p: Para) => {
    const rec = recordOf(p.beat);
    rec.revisions.push(...p.revisions);
    rec.comments.push(...p.comments);
    const s = p.sent.trim();
    if (s !== "") rec.sent.push(s);
    if (p.markDeleted) {
      carried = p;
      return;
    }
    keepRuns(rec, p.runs, p.returned);
  };

  const addText = (text: string) => {
    if (para === null || inText === null || text === "") return;
    const open = marks[marks.length - 1];
    const kind: ReviewRun["kind"] =
      inText === "delText" || marks.some((m) => m.kind === "del") ? "del" : open?.kind === "ins" ? "ins" : "same";
    const mark = kind === "same" ? null : ([...marks].reverse().find((m) => m.kind === kind) ?? null);
    const author = mark?.author ?? "";
    const date = mark?.date ?? "";
    if (mark) mark.text += text;
    if (kind !== "ins") para.sent += text;
    if (kind !== "del") para.returned += text;
    const last = para.runs[para.runs.length - 1];
    if (last && last.kind === kind && last.b === b && last.i === i && last.u === u && last.author === author && last.date === date)
      last.text += text;
    else para.runs.push({ kind, text, b, i, u, author, date });
  };

  parser.on("error", (err) => {
    failure ??= err.message;
  });
  parser.on("doctype", (doctype) => {
    if (/<!ENTITY/i.test(doctype)) failure ??= "entity declarations are not read";
  });
  parser.on("opentag", (tag: SaxesTagPlain) => {
    const a = tag.attributes as Record<string, string>;
    switch (tag.name) {
      case "w:p":
        paraDepth++;
        // A paragraph inside a paragraph (a text box) reads as part of the outer one.
        if (paraDepth === 1) {
          para = newPara(currentBeat());
          paraSerial++;
        }
        break;
      case "w:bookmarkStart": {
        const beat = beatIdOfBookmark(a["w:name"] ?? "");
        live.push({ id: a["w:id"] ?? "", beat });
        if (beat !== null && para !== null && para.beat === null) para.beat = beat;
        break;
      }
      case "w:bookmarkEnd": {
        const id = a["w:id"] ?? "";
        const at = live.findIndex((m) => m.id === id);
        if (at >= 0) live.splice(at, 1);
        break;
      }
      // A moved passage is deleted where it was and inserted where it went; read as plain text it would come back twice.
      case "w:ins":
      case "w:del":
      case "w:moveTo":
      case "w:moveFrom": {
        const kind = tag.name === "w:ins" || tag.name === "w:moveTo" ? "ins" : "del";
        const author = a["w:author"] ?? "";
        if (author !== "") authors.add(author);
        if (!tag.isSelfClosing) marks.push({ kind, author, date: a["w:date"] ?? "", text: "" });
        else if (tag.name === "w:del" && para !== null) para.markDeleted = true;
        break;
      }
      case "w:r":
        inRun = true;
        b = i = u = false;
        break;
      case "w:b":
        if (inRun) b = !isOff(a["w:val"], ["0", "false"]);
        break;
      case "w:i":
        if (inRun) i = !isOff(a["w:val"], ["0", "false"]);
        break;
      case "w:u":
        if (inRun) u = !isOff(a["w:val"], ["none"]);
        break;
      case "w:t":
        if (!tag.isSelfClosing) inText = "t";
        break;
      case "w:delText":
        if (!tag.isSelfClosing) inText = "delText";
        break;
      case "w:commentRangeStart":
        if (para !== null) starts.set(a["w:id"] ?? "", { para: paraSerial, returned: para.returned.length, sent: para.sent.length });
        break;
      case "w:commentRangeEnd": {
        const id = a["w:id"] ?? "";
        const comment = comments.get(id);
        if (!comment || para === null) break;
        const start = starts.get(id);
        starts.delete(id);
        const same = start !== undefined && start.para === paraSerial;
        const anchor =
          (same ? para.returned.slice(start.returned).trim() : "") ||
          (same ? para.sent.slice(start.sent).trim() : "") ||
          para.returned.trim() ||
          para.sent.trim();
        if (comment.author !== "") authors.add(comment.author);
        para.comments.push({ ...comment, anchor });
        break;
      }
    }
  });
  parser.on("closetag", (tag) => {
    switch (tag.name) {
      case "w:p":
        paraDepth = Math.max(0, paraDepth - 1);
        if (paraDepth === 0 && para !== null) {
          const p: Para = para;
          para = null;
          const before: Para | null = carried;
          carried = null;
          if (before !== null) {
            if (before.beat === p.beat) {
              p.runs = [...before.runs, ...p.runs];
              p.returned = before.returned + p.returned;
            } else keepRuns(recordOf(before.beat), before.runs, before.returned);
          }
          endPara(p);
        }
        break;
      case "w:ins":
      case "w:del":
      case "w:moveTo":
      case "w:moveFrom": {
        if (tag.isSelfClosing) break;
        const mark = marks.pop();
        if (mark && mark.text !== "" && para !== null)
          para.revisions.push({ kind: mark.kind, author: mark.author, date: mark.date, text: mark.text });
        break;
      }
      case "w:r":
        inRun = false;
        break;
      case "w:t":
      case "w:delText":
        inText = null;
        break;
    }
  });
  parser.on("text", addText);
  parser.on("cdata", addText);

  try {
    const CHUNK = 1 << 20;
    for (let at = 0; at < xml.length && failure === null; at += CHUNK) parser.write(xml.slice(at, at + CHUNK));
    if (failure === null) parser.close();
  } catch (err) {
    failure ??= err instanceof Error ? err.message : String(err);
  }
  if (failure !== null) throw new DocxReadError(`Its text is not well-formed XML (${failure}).`);
  const last = carried as Para | null;
  if (last !== null) keepRuns(recordOf(last.beat), last.runs, last.returned);
  return { beats: [...beats.values()], loose, authors };
}
