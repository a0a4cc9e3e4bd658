// A board's compile settings (saved with the board) and its designed front
// and back matter pages.

import { escapeHtml } from "../../writer/model";
import type { HeadingStyle } from "./chapterHeadings";

/** Screenplay paper. */
export type ScriptPaperId = "letter" | "a4";

/** A designed matter page. */
export interface MatterPage {
  id: string;
  kind: "front" | "back";
  title: string;
  html: string;
  align: "center" | "left";
  vertical: "middle" | "top";
  size: "small" | "normal" | "large";
}

/** The compile settings of a board. */
export interface CompileMeta {
  author: string;
  contact: string;
  pages: MatterPage[];
  dedication: string;
  epigraph: string;
  copyrightPage: string;
  acknowledgements: string;
  aboutAuthor: string;
  alsoBy: string;
  headingStyle: HeadingStyle;
  separator: "hash" | "blank";
  font: "times" | "courier";
  includeToc: boolean;
  scriptPaper?: ScriptPaperId;
}

/** A new compile settings record. */
export function emptyCompileMeta(): CompileMeta {
  return {
    author: "",
    contact: "",
    pages: [],
    dedication: "",
    epigraph: "",
    copyrightPage: "",
    acknowledgements: "",
    aboutAuthor: "",
    alsoBy: "",
    headingStyle: "number",
    separator: "hash",
    font: "times",
    includeToc: false,
  };
}

function randomBase36(count: number): string {
  let out = "";
  while (out.length < count) out += Math.random().toString(36).slice(2);
  return out.slice(0, count);
}

/** A new matter page id: "mp-", the time in milliseconds, "-" and six base-36 characters. */
export function mintPageId(now: number = Date.now()): string {
  return `mp-${now}-${randomBase36(6)}`;
}

/** The board's screenplay paper when its settings fix one of the two, else undefined. */
export function scriptPaperOf(meta: { scriptPaper?: unknown } | null | undefined): ScriptPaperId | undefined {
  const p = meta?.scriptPaper;
  return p === "letter" || p === "a4" ? p : undefined;
}

function paragraphsOf(text: string): string[] {
  return text
    .split(/\r\n?|\n/)
    .map((l) => l.trim())
    .filter((l) => l !== "")
    .map((l) => `<p>${escapeHtml(l)}</p>`);
}

function page(
  kind: MatterPage["kind"],
  title: string,
  html: string,
  align: MatterPage["align"],
  vertical: MatterPage["vertical"],
  size: MatterPage["size"],
): MatterPage {
  return { id: mintPageId(), kind, title, html, align, vertical, size };
}

/** The matter pages of the settings: its own pages when it has them, else pages made from the older plain-text fields. */
export function migrateMatterPages(meta: Partial<CompileMeta> | null | undefined): MatterPage[] {
  if (meta && Array.isArray(meta.pages) && meta.pages.length > 0) return meta.pages;
  const m = meta ?? {};
  const out: MatterPage[] = [];
  const field = (v: unknown) => (typeof v === "string" && v.trim() !== "" ? v : null);
  const withTitle = (title: string, body: string) => [`<p><strong>${escapeHtml(title)}</strong></p>`, ...paragraphsOf(body)].join("");
  const copyright = field(m.copyrightPage);
  if (copyright) out.push(page("front", "Copyright", paragraphsOf(copyright).join(""), "center", "middle", "small"));
  const dedication = field(m.dedication);
  if (dedication) out.push(page("front", "Dedication", paragraphsOf(dedication).join(""), "center", "middle", "normal"));
  const epigraph = field(m.epigraph);
  if (epigraph) out.push(page("front", "Epigraph", paragraphsOf(epigraph).join(""), "center", "middle", "normal"));
  const thanks = field(m.acknowledgements);
  if (thanks) out.push(page("back", "Acknowledgements", withTitle("Acknowledgements", thanks), "left", "top", "normal"));
  const about = field(m.aboutAuthor);
  if (about) out.push(page("back", "About the Author", withTitle("About the Author", about), "left", "top", "normal"));
  const also = field(m.alsoBy);
  if (also) {
    const author = typeof m.author === "string" ? m.author.trim() : "";
    const title = author ? `Also by ${author}` : "Also by";
    out.push(page("back", title, withTitle(title, also), "center", "top", "normal"));
  }
  return out;
}

const TEXT_LIMIT = 20000;
const SHORT_LIMIT = 500;
const PAGE_LIMIT = 60;
const PAGE_HTML_LIMIT = 100000;

function cut(v: unknown, limit: number): string {
  return typeof v === "string" ? v.slice(0, limit) : "";
}

function oneOf<T extends string>(v: unknown, values: readonly T[], fallback: T): T {
  return typeof v === "string" && (values as readonly string[]).includes(v) ? (v as T) : fallback;
}

/** A stored matter page made safe to use, or null when it is not one. */
export function normaliseMatterPage(raw: unknown): MatterPage | null {
  if (!raw || typeof raw !== "object" || Array.isArray(raw)) return null;
  const r = raw as Record<string, unknown>;
  const id = typeof r.id === "string" && /^[A-Za-z0-9_-]{1,128}$/.test(r.id) ? r.id : mintPageId();
  return {
    id,
    kind: oneOf(r.kind, ["front", "back"] as const, "front"),
    title: cut(r.title, SHORT_LIMIT),
    html: cut(r.html, PAGE_HTML_LIMIT),
    align: oneOf(r.align, ["center", "left"] as const, "center"),
    vertical: oneOf(r.vertical, ["middle", "top"] as const, "middle"),
    size: oneOf(r.size, ["small", "normal", "large"] as const, "normal"),
  };
}

/** The compile settings read from a board: defaults filled, enums checked, texts cut, malformed pages dropped. */
export function normaliseCompileMeta(raw: unknown): CompileMeta {
  const base = emptyCompileMeta();
  if (!raw || typeof raw !== "object" || Array.isArray(raw)) return base;
  const r = raw as Record<string, unknown>;
  const pages = Array.isArray(r.pages)
    ? r.pages
        .map(normaliseMatterPage)
        .filter((p): p is MatterPage => p !== null)
        .slice(0, PAGE_LIMIT)
    : [];
  const out: CompileMeta = {
    author: cut(r.author, SHORT_LIMIT),
    contact: cut(r.contact, TEXT_LIMIT),
    pages,
    dedication: cut(r.dedication, TEXT_LIMIT),
    epigraph: cut(r.epigraph, TEXT_LIMIT),
    copyrightPage: cut(r.copyrightPage, TEXT_LIMIT),
    acknowledgements: cut(r.acknowledgements, TEXT_LIMIT),
    aboutAuthor: cut(r.aboutAuthor, TEXT_LIMIT),
    alsoBy: cut(r.alsoBy, TEXT_LIMIT),
    headingStyle: oneOf(r.headingStyle, ["number", "name", "both"] as const, base.headingStyle),
    separator: oneOf(r.separator, ["hash", "blank"] as const, base.separator),
    font: oneOf(r.font, ["times", "courier"] as const, base.font),
    includeToc: r.includeToc === true,
  };
  const paper = scriptPaperOf(r);
  if (paper) out.scriptPaper = paper;
  return out;
}
