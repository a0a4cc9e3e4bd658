// The compiled manuscript as a Word document in standard manuscript format:
// 12-point type, double spacing, one-inch margins, half-inch indents, a
// "surname / TITLE / page" header, chapters on new pages, a word estimate on
// the title page and "THE END". Screenplays and plays get a script title page
// and each element at its indent. The review copy also wraps every beat in a
// bookmark named after its beat id, carries the export id as a custom
// property and switches revision tracking on, so an edited copy can be read
// back onto the project.

import { strToU8, zipSync, type Zippable } from "fflate";
import { extractBeatId, geomFor, isScriptLike, textIndents, twips, type ScriptEl } from "../../writer/model";
import { chapterHeadingLines } from "../compile/chapterHeadings";
import { migrateMatterPages, type MatterPage } from "../compile/compileMeta";
import { noticeLine, scriptParasWithContd, type CompileInput } from "../compile/compileInput";
import { totalCompiledWords, type Beat, type Chapter } from "../compile/compileOrder";
import { noteToParas, type Para, type Run } from "../compile/noteToParas";
import { scriptPageBox } from "../compile/paginateScript";
import { storyChapters } from "../compile/storyChapters";
import { escapeXml, XML_DECLARATION } from "./xmlText";

const W_NS = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const R_NS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const REL_TYPE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const CT = "application/vnd.openxmlformats-officedocument";

/** The custom property that carries the export id of a review copy. */
export const EXPORT_ID_PROPERTY = "QuillmereExportId";

/** Line spacing in twentieths of a point. */
const SINGLE = 240;
const DOUBLE = 480;

/** The estimate a title page shows: to the nearest 1000 words from 40,000 up, else the nearest 100, never below the step; 0 for none. */
export function wordEstimate(total: number): number {
  if (!(total > 0)) return 0;
  const step = total >= 40000 ? 1000 : 100;
  return Math.max(step, Math.round(total / step) * step);
}

function grouped(n: number): string {
  return String(n).replace(/\B(?=(\d{3})+(?!\d))/g, ",");
}

/** The name a beat's bookmark gets: "b" and its id without dashes, or null when that would not be a valid bookmark name. */
export function bookmarkNameOf(beatId: string | null): string | null {
  if (!beatId) return null;
  const name = `b${beatId.replace(/-/g, "")}`;
  return name.length <= 40 && /^[A-Za-z_][A-Za-z0-9_]*$/.test(name) ? name : null;
}

interface ParaProps {
  style?: "Heading1" | "Heading2";
  pageBreak?: boolean;
  before?: number;
  after?: number;
  line?: number;
  lineRule?: "auto" | "exact";
  indLeft?: number;
  indRight?: number;
  firstLine?: number;
  jc?: "center" | "right" | "left";
}

interface RunProps {
  b?: boolean;
  i?: boolean;
  u?: boolean;
  caps?: boolean;
  sz?: number;
  color?: string;
}

function pPr(p: ParaProps): string {
  let out = "";
  if (p.style) out += `<w:pStyle w:val="${p.style}"/>`;
  if (p.pageBreak) out += "<w:pageBreakBefore/>";
  const spacing: string[] = [];
  if (p.before !== undefined) spacing.push(`w:before="${p.before}"`);
  if (p.after !== undefined) spacing.push(`w:after="${p.after}"`);
  if (p.line !== undefined) spacing.push(`w:line="${p.line}" w:lineRule="${p.lineRule ?? "auto"}"`);
  if (spacing.length) out += `<w:spacing ${spacing.join(" ")}/>`;
  const ind: string[] = [];
  if (p.indLeft) ind.push(`w:left="${p.indLeft}"`);
  if (p.indRight) ind.push(`w:right="${p.indRight}"`);
  if (p.firstLine) ind.push(`w:firstLine="${p.firstLine}"`);
  if (ind.length) out += `<w:ind ${ind.join(" ")}/>`;
  if (p.jc) out += `<w:jc w:val="${p.jc}"/>`;
  return out ? `<w:pPr>${out}</w:pPr>` : "";
}

function run(text: string, r: RunProps = {}): string {
  if (text === "") return "";
  let props = "";
  if (r.b) props += "<w:b/>";
  if (r.i) props += "<w:i/>";
  if (r.caps) props += "<w:caps/>";
  if (r.color) props += `<w:color w:val="${r.color}"/>`;
  if (r.sz) props += `<w:sz w:val="${r.sz}"/><w:szCs w:val="${r.sz}"/>`;
  if (r.u) props += '<w:u w:val="single"/>';
  return `<w:r>${props ? `<w:rPr>${props}</w:rPr>` : ""}<w:t xml:space="preserve">${escapeXml(text)}</w:t></w:r>`;
}

function paragraph(props: ParaProps, content: string, lead = "", tail = ""): string {
  return `<w:p>${pPr(props)}${lead}${content}${tail}</w:p>`;
}

function textPara(props: ParaProps, text: string, r: RunProps = {}): string {
  return paragraph(props, run(text, r));
}

function runsOf(runs: readonly Run[], extra: RunProps = {}): string {
  let out = "";
  for (const r of runs) out += run(r.text, { ...extra, b: r.b || extra.b, i: r.i || extra.i, u: r.u || extra.u });
  return out;
}

const MATTER_SIZE: Record<MatterPage["size"], number | undefined> = { small: 20, normal: undefined, large: 32 };

function matterPages(pages: readonly MatterPage[], kind: MatterPage["kind"]): string[] {
  const out: string[] = [];
  for (const page of pages) {
    if (page.kind !== kind) continue;
    noteToParas(page.html).forEach((para, k) => {
      const props: ParaProps = { line: DOUBLE };
      if (k === 0) {
        props.pageBreak = true;
        if (page.vertical === "middle") props.before = 3600;
      }
      if (page.align === "center") props.jc = "center";
      out.push(paragraph(props, runsOf(para.runs, { sz: MATTER_SIZE[page.size] })));
    });
  }
  return out;
}

/** The running header: "DRAFT / Surname / TITLE / " before the page number, with whichever of them there are. */
export function headerText(title: string, author: string, draft: boolean): string {
  const words = author.trim().split(/\s+/).filter(Boolean);
  const parts = [draft ? "DRAFT" : "", words[words.length - 1] ?? "", title.trim().toUpperCase()].filter((p) => p !== "");
  return parts.length ? `${parts.join(" / ")} / ` : "";
}

const WATERMARK =
  "<w:r><w:pict>" +
  '<v:shapetype id="_x0000_t136" coordsize="21600,21600" o:spt="136" adj="10800" path="m@7,l@8,m@5,21600l@6,21600e">' +
  '<v:formulas><v:f eqn="sum #0 0 10800"/><v:f eqn="prod #0 2 1"/><v:f eqn="sum 21600 0 @1"/><v:f eqn="sum 0 0 @2"/><v:f eqn="sum 21600 0 @3"/>' +
  '<v:f eqn="if @0 @3 0"/><v:f eqn="if @0 21600 @1"/><v:f eqn="if @0 0 @2"/><v:f eqn="if @0 @4 21600"/><v:f eqn="mid @5 @6"/>' +
  '<v:f eqn="mid @8 @5"/><v:f eqn="mid @7 @8"/><v:f eqn="mid @6 @7"/><v:f eqn="sum @6 0 @5"/></v:formulas>' +
  '<v:path textpathok="t" o:connecttype="custom" o:connectlocs="@9,0;@10,10800;@11,21600;@12,10800" o:connectangles="270,180,90,0"/>' +
  '<v:textpath on="t" fitshape="t"/><o:lock v:ext="edit" text="t" shapetype="t"/></v:shapetype>' +
  '<v:shape id="PowerPlusWaterMarkObject1" o:spid="_x0000_s2049" type="#_x0000_t136" ' +
  'style="position:absolute;margin-left:0;margin-top:0;width:478.8pt;height:180.85pt;rotation:315;z-index:-251657216;' +
  'mso-position-horizontal:center;mso-position-horizontal-relative:margin;mso-position-vertical:center;mso-position-vertical-relative:margin" ' +
  'o:allowincell="f" fillcolor="#bfbfbf" stroked="f"><v:fill opacity="45219f"/>' +
  '<v:textpath style="font-family:&quot;Arial Black&quot;;font-weight:bold;font-style:italic" string="DRAFT"/></v:shape>' +
  "</w:pict></w:r>";

const HDR_OPEN = `<w:hdr xmlns:w="${W_NS}" xmlns:r="${R_NS}" xmlns:v="urn:schemas-microsoft-com:vml" xmlns:o="urn:schemas-microsoft-com:office:office" xmlns:w10="urn:schemas-microsoft-com:office:word">`;

function header1(text: string, draft: boolean): string {
  const field =
    '<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> PAGE </w:instrText></w:r>' +
    '<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>2</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>';
  const body = paragraph({ jc: "right", line: SINGLE }, (draft ? WATERMARK : "") + run(text) + field);
  return `${XML_DECLARATION}${HDR_OPEN}${body}</w:hdr>`;
}

function header2(draft: boolean): string {
  return `${XML_DECLARATION}${HDR_OPEN}<w:p>${draft ? WATERMARK : ""}</w:p></w:hdr>`;
}

function footer1(notice: string): string {
  const body = textPara({ jc: "center" }, notice, { sz: 16, color: "808080" });
  return `${XML_DECLARATION}<w:ftr xmlns:w="${W_NS}" xmlns:r="${R_NS}">${body}</w:ftr>`;
}

function styles(font: string): string {
  const f = escapeXml(font);
  return (
    `${XML_DECLARATION}<w:styles xmlns:w="${W_NS}">` +
    `<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="${f}" w:hAnsi="${f}" w:cs="${f}"/><w:sz w:val="24"/><w:szCs w:val="24"/></w:rPr></w:rPrDefault>` +
    `<w:pPrDefault><w:pPr><w:spacing w:before="0" w:after="0"/></w:pPr></w:pPrDefault></w:docDefaults>` +
    `<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>` +
    `<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/><w:qFormat/><w:pPr><w:outlineLvl w:val="0"/></w:pPr></w:style>` +
    `<w:style w:type="paragraph" w:styleId="Heading2"><w:name w:val="heading 2"/><w:basedOn w:val="Normal"/><w:qFormat/><w:pPr><w:outlineLvl w:val="1"/></w:pPr></w:style>` +
    `</w:styles>`
  );
}

function rels(list: [id: string, type: string, target: string][]): string {
  const items = list.map(([id, type, target]) => `<Relationship Id="${id}" Type="${type}" Target="${target}"/>`).join("");
  return `${XML_DECLARATION}<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">${items}</Relationships>`;
}

interface Geometry {
  pageW: number;
  pageH: number;
  top: number;
  right: number;
  bottom: number;
  left: number;
}

function pageGeometry(scriptLike: boolean, paper: string | null | undefined): Geometry {
  if (scriptLike && paper === "a4") {
    // The script's own A4 box: the same text width and 54 lines as on Letter.
    const box = scriptPageBox("a4");
    return {
      pageW: twips(box.widthIn),
      pageH: twips(box.heightIn),
      top: twips(box.top),
      right: twips(box.right),
      bottom: twips(box.bottom),
      left: twips(box.left),
    };
  }
  return { pageW: 12240, pageH: 15840, top: 1440, right: 1440, bottom: 1440, left: scriptLike ? 2160 : 1440 };
}

function titlePage(input: CompileInput, scriptLike: boolean, estimate: number, pageFollows: boolean): string[] {
  const title = input.title.toUpperCase();
  const author = input.meta.author.trim();
  const contact = input.meta.contact
    .split(/\r\n?|\n/)
    .map((l) => l.trim())
    .filter((l) => l !== "");
  const out: string[] = [];
  if (scriptLike) {
    out.push(textPara({ jc: "center", line: SINGLE, before: 3600 }, title));
    out.push(textPara({ jc: "center", before: 480 }, "written by"));
    if (author) out.push(textPara({ jc: "center", before: 480 }, author));
    contact.forEach((line, k) =>
      out.push(textPara(k === 0 ? { jc: "left", line: SINGLE, before: 4320 } : { jc: "left", line: SINGLE }, line)),
    );
    // The script starts overleaf; a matter page that follows breaks the page itself.
    if (!pageFollows) out.push(paragraph({ pageBreak: true }, ""));
    return out;
  }
  for (const line of contact.length ? contact : author ? [author] : []) out.push(textPara({ line: SINGLE }, line));
  if (estimate > 0) out.push(textPara({ jc: "right", line: SINGLE }, `about ${grouped(estimate)} words`));
  out.push(textPara({ jc: "center", line: DOUBLE, before: 4800 }, title));
  if (author) out.push(textPara({ jc: "center", line: DOUBLE }, `by ${author}`));
  return out;
}

function proseProps(plain: boolean): ParaProps {
  return plain ? { line: DOUBLE, after: 180 } : { line: DOUBLE, after: 0, firstLine: 720 };
}

function scriptProps(el: ScriptEl | null, style: string): { p: ParaProps; r: RunProps } {
  const g = geomFor(style)[el ?? "s-action"];
  const ind = textIndents(g);
  const p: ParaProps = { line: SINGLE, lineRule: "exact", before: SINGLE * g.blankBefore };
  if (ind.left) p.indLeft = twips(ind.left);
  if (ind.right) p.indRight = twips(ind.right);
  if (g.rightAlign) p.jc = "right";
  else if (g.center) p.jc = "center";
  return { p, r: { i: g.italic, caps: g.caps } };
}

/** Writes the compile input as a Word document and returns the bytes of the package. */
export function compileDocx(input: CompileInput): Uint8Array {
  const style = input.writingStyle ?? "book";
  const scriptLike = isScriptLike(style);
  const plain = style === "plain";
  const meta = input.meta;
  const font = scriptLike || meta.font === "courier" ? "Courier New" : "Times New Roman";
  const exportId = input.anchors !== false && input.exportId ? input.exportId : null;
  const tracking = input.trackChanges === true;
  const watermark = input.watermark ?? null;
  const markDraft = !!watermark?.draft;
  const pages = migrateMatterPages(meta);
  const chapters: Chapter[] = storyChapters(input.chapters);

  const body: string[] = [];
  const front = matterPages(pages, "front");
  const contents = meta.includeToc && chapters.some((c) => c.name !== null);
  body.push(...titlePage(input, scriptLike, wordEstimate(totalCompiledWords(chapters)), front.length > 0 || contents));
  body.push(...front);

  const headings = chapters.map((c, k) => (scriptLike ? [] : chapterHeadingLines(c.name, k + 1, meta.headingStyle)));
  if (contents) {
    body.push(textPara({ pageBreak: true, before: 3600, line: DOUBLE, jc: "center" }, "Contents", { b: true }));
    chapters.forEach((c, k) => {
      if (c.name === null) return;
      const lines = chapterHeadingLines(c.name, k + 1, meta.headingStyle);
      body.push(textPara({ jc: "center", line: DOUBLE }, lines.length ? lines.join(" · ") : c.name));
    });
  }

  // Script paragraphs are read over the whole compile, for the repeated cues.
  const scriptParas = style === "script" ? scriptParasWithContd(chapters) : null;
  let beatNo = 0;
  let bookmarkId = 0;
  // Text that follows front matter or contents without a heading still starts a page of its own.
  let breakBeforeText = front.length > 0 || contents;
  const separator = meta.separator === "blank" ? paragraph({ line: DOUBLE }, "") : textPara({ jc: "center", line: DOUBLE }, "#");

  chapters.forEach((chapter, k) => {
    const lines = headings[k];
    if (lines[0] !== undefined) {
      body.push(textPara({ style: "Heading1", pageBreak: true, before: 3600, after: 480, jc: "center" }, lines[0]));
      breakBeforeText = false;
    }
    if (lines[1] !== undefined) body.push(textPara({ style: "Heading2", after: 480, jc: "center" }, lines[1]));
    let first = true;
    chapter.beats.forEach((beat: Beat) => {
      const paras: readonly Para[] = scriptParas ? scriptParas[beatNo] : noteToParas(beat.html);
      beatNo++;
      if (paras.length === 0) return;
      if (!scriptLike && (!first || (lines.length === 0 && k > 0))) body.push(separator);
      first = false;
      const name = input.anchors ? bookmarkNameOf(extractBeatId(beat.html)) : null;
      const id = name ? ++bookmarkId : 0;
      paras.forEach((para, n) => {
        const lead = name && n === 0 ? `<w:bookmarkStart w:id="${id}" w:name="${name}"/>` : "";
        const tail = name && n === paras.length - 1 ? `<w:bookmarkEnd w:id="${id}"/>` : "";
        const { p, r } = scriptLike ? scriptProps(para.el, style) : { p: proseProps(plain), r: {} };
        if (breakBeforeText) {
          p.pageBreak = true;
          breakBeforeText = false;
        }
        body.push(paragraph(p, runsOf(para.runs, r), lead, tail));
      });
    });
  });

  body.push(textPara({ jc: "center", line: DOUBLE, before: 960 }, "THE END"));
  body.push(...matterPages(pages, "back"));

  const g = pageGeometry(scriptLike, input.scriptPaper);
  const refs =
    '<w:headerReference w:type="default" r:id="rIdHdr"/>' +
    (watermark
      ? '<w:headerReference w:type="first" r:id="rIdHdrFirst"/><w:footerReference w:type="default" r:id="rIdFtr"/><w:footerReference w:type="first" r:id="rIdFtrFirst"/>'
      : "");
  const sectPr =
    `<w:sectPr>${refs}<w:pgSz w:w="${g.pageW}" w:h="${g.pageH}"/>` +
    `<w:pgMar w:top="${g.top}" w:right="${g.right}" w:bottom="${g.bottom}" w:left="${g.left}" w:header="720" w:footer="720" w:gutter="0"/><w:titlePg/></w:sectPr>`;
  const document = `${XML_DECLARATION}<w:document xmlns:w="${W_NS}" xmlns:r="${R_NS}"><w:body>${body.join("")}${sectPr}</w:body></w:document>`;

  const overrides: [string, string][] = [
    ["/word/document.xml", `${CT}.wordprocessingml.document.main+xml`],
    ["/word/styles.xml", `${CT}.wordprocessingml.styles+xml`],
    ["/word/header1.xml", `${CT}.wordprocessingml.header+xml`],
  ];
  if (exportId) overrides.push(["/docProps/custom.xml", `${CT}.custom-properties+xml`]);
  if (tracking) overrides.push(["/word/settings.xml", `${CT}.wordprocessingml.settings+xml`]);
  if (watermark)
    overrides.push(["/word/header2.xml", `${CT}.wordprocessingml.header+xml`], ["/word/footer1.xml", `${CT}.wordprocessingml.footer+xml`]);
  overrides.push(["/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"]);
  const contentTypes =
    `${XML_DECLARATION}<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">` +
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>' +
    '<Default Extension="xml" ContentType="application/xml"/>' +
    overrides.map(([part, type]) => `<Override PartName="${part}" ContentType="${type}"/>`).join("") +
    "</Types>";

  const packageRels: [string, string, string][] = [
    ["rId1", `${REL_TYPE}/officeDocument`, "word/document.xml"],
    ["rId2", "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties", "docProps/core.xml"],
  ];
  if (exportId) packageRels.push(["rId3", `${REL_TYPE}/custom-properties`, "docProps/custom.xml"]);

  const documentRels: [string, string, string][] = [["rIdStyles", `${REL_TYPE}/styles`, "styles.xml"]];
  if (tracking) documentRels.push(["rIdSettings", `${REL_TYPE}/settings`, "settings.xml"]);
  documentRels.push(["rIdHdr", `${REL_TYPE}/header`, "header1.xml"]);
  if (watermark) {
    documentRels.push(
      ["rIdHdrFirst", `${REL_TYPE}/header`, "header2.xml"],
      ["rIdFtr", `${REL_TYPE}/footer`, "footer1.xml"],
      ["rIdFtrFirst", `${REL_TYPE}/footer`, "footer1.xml"],
    );
  }

  const core =
    `${XML_DECLARATION}<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" ` +
    'xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">' +
    `<dc:title>${escapeXml(input.title)}</dc:title><dc:creator>${escapeXml(meta.author)}</dc:creator></cp:coreProperties>`;

  const files: Zippable = {
    "[Content_Types].xml": strToU8(contentTypes),
    "_rels/.rels": strToU8(rels(packageRels)),
    "word/document.xml": strToU8(document),
    "word/_rels/document.xml.rels": strToU8(rels(documentRels)),
    "word/styles.xml": strToU8(styles(font)),
    "word/header1.xml": strToU8(header1(headerText(input.title, meta.author, markDraft), markDraft)),
    "docProps/core.xml": strToU8(core),
  };
  if (tracking) files["word/settings.xml"] = strToU8(`${XML_DECLARATION}<w:settings xmlns:w="${W_NS}"><w:trackRevisions/></w:settings>`);
  if (watermark) {
    files["word/header2.xml"] = strToU8(header2(markDraft));
    files["word/footer1.xml"] = strToU8(footer1(noticeLine(watermark)));
  }
  if (exportId) {
    files["docProps/custom.xml"] = strToU8(
      `${XML_DECLARATION}<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/custom-properties" xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">` +
        `<property fmtid="{D5CDD505-2E9C-101B-9397-08002B2CF9AE}" pid="2" name="${EXPORT_ID_PROPERTY}"><vt:lpwstr>${escapeXml(exportId)}</vt:lpwstr></property></Properties>`,
    );
  }
  return zipSync(files, { level: 6 });
}
