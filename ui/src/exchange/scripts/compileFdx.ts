// A script as a Final Draft document: one Paragraph per compiled paragraph,
// typed by its element, a title page and the page layout of the board's
// screenplay paper. Repeated cues are left bare: the program that opens the
// file adds its own.

import { FDX_TYPE } from "../../writer/model";
import { noticeLine, type CompileInput } from "../compile/compileInput";
import type { Run } from "../compile/noteToParas";
import { scriptPageBox } from "../compile/paginateScript";
import { escapeXml } from "../docx/xmlText";
import { capsOf, compiledScriptParas } from "./scriptParas";

const DECLARATION = '<?xml version="1.0" encoding="UTF-8" standalone="no"?>';

function styleOf(run: Run): string {
  const parts: string[] = [];
  if (run.b) parts.push("Bold");
  if (run.i) parts.push("Italic");
  if (run.u) parts.push("Underline");
  return parts.length ? ` Style="${parts.join("+")}"` : "";
}

function textEl(text: string, style = ""): string {
  return `<Text${style}>${escapeXml(text)}</Text>`;
}

function titleParagraph(align: "Center" | "Left", text: string): string {
  return `<Paragraph Alignment="${align}">${textEl(text)}</Paragraph>`;
}

function titlePage(input: CompileInput): string[] {
  const out = [titleParagraph("Center", input.title.toUpperCase()), titleParagraph("Center", ""), titleParagraph("Center", "written by")];
  const author = input.meta.author.trim();
  if (author) out.push(titleParagraph("Center", ""), titleParagraph("Center", author));
  for (const line of input.meta.contact.split(/\r?\n/)) if (line.trim()) out.push(titleParagraph("Left", line.trim()));
  if (input.watermark) out.push(titleParagraph("Left", ""), titleParagraph("Left", noticeLine(input.watermark)));
  return out;
}

function inches(x: number): string {
  return x.toFixed(2);
}

/** The compile input as a Final Draft document. */
export function compileFdx(input: CompileInput): string {
  const style = input.writingStyle ?? "script";
  const body = compiledScriptParas(input, false).map((p) => {
    const caps = capsOf(style, p.el);
    const runs = p.runs.filter((r) => r.text !== "").map((r) => textEl(caps ? r.text.toUpperCase() : r.text, styleOf(r)));
    return `<Paragraph Type="${FDX_TYPE[p.el ?? "s-action"]}">${runs.join("")}</Paragraph>`;
  });
  const box = scriptPageBox(input.scriptPaper ?? "letter");
  const layout =
    `<PageLayout BottomMargin="${Math.round(72 * box.bottom)}" TopMargin="${Math.round(72 * box.top)}"` +
    ' BreakDialogueAndActionAtSentences="Yes" DocumentLeading="Normal" FooterMargin="36" HeaderMargin="36" UsesSmartQuotes="No">' +
    `<PageSize Height="${inches(box.heightIn)}" Width="${inches(box.widthIn)}"/></PageLayout>`;
  return [
    DECLARATION,
    '<FinalDraft DocumentType="Script" Template="No" Version="5">',
    `<Content>${body.join("\n")}</Content>`,
    `<TitlePage><Content>${titlePage(input).join("\n")}</Content></TitlePage>`,
    layout,
    "</FinalDraft>",
    "",
  ].join("\n");
}
