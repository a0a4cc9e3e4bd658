// A beat, or a whole stack, as a web page of its own. Every title and detail
// is written as text, never as markup, and the prose is the sanitised note,
// so a title like "<script>" shows as written and nothing in the page runs.

import { escapeHtml, flattenGapsForExport, isHtmlNote, sanitizeNoteHtml } from "../../model";

/** The details a page "with details" lists. */
export interface BeatDetails {
  act?: string | null;
  chapter?: string | null;
  technique?: string | null;
  characters?: readonly string[];
  location?: string | null;
}

export interface ExportedBeat {
  title: string;
  note: string;
  details?: BeatDetails;
}

const STYLE = `body{font-family:Georgia,"Gelasio",serif;max-width:42em;margin:3em auto;padding:0 1.5em;color:#2b2824;line-height:1.6}
.byline{font:12px/1.4 system-ui,sans-serif;letter-spacing:.06em;text-transform:uppercase;color:#6b645b}
h1{font-size:2em;margin:.3em 0 1em}.meta{font:14px/1.5 system-ui,sans-serif;background:#f3efe8;border-radius:8px;padding:1em 1.2em;margin:0 0 2em}
.meta h2{font-size:12px;letter-spacing:.06em;text-transform:uppercase;margin:0 0 .6em;color:#6b645b}.meta dt{font-weight:600;float:left;width:7em}
.meta dd{margin:0 0 .3em 7em}.badge{display:inline-block;background:#fff;border:1px solid #d8d0c4;border-radius:999px;padding:0 .6em;margin:0 .3em .2em 0}
article{margin:0 0 3em}.line{font:13px/1.5 system-ui,sans-serif;color:#6b645b}`;

/** The prose of a note as page markup: sanitised HTML, or a plain note's lines as paragraphs with empty lines as breaks. */
export function noteAsPageHtml(note: string): string {
  if (isHtmlNote(note)) return sanitizeNoteHtml(flattenGapsForExport(note, "marker"));
  return note
    .replace(/\r\n?/g, "\n")
    .split("\n")
    .map((line) => (line.trim() === "" ? "<br>" : `<p>${escapeHtml(line)}</p>`))
    .join("");
}

function detailRows(d: BeatDetails): [string, string][] {
  const rows: [string, string][] = [];
  const text = (label: string, v: string | null | undefined) => {
    if (v && v.trim()) rows.push([label, escapeHtml(v)]);
  };
  text("Act", d.act);
  text("Chapter", d.chapter);
  text("Technique", d.technique);
  if (d.characters?.length) rows.push(["Characters", d.characters.map((c) => `<span class="badge">${escapeHtml(c)}</span>`).join("")]);
  text("Location", d.location);
  return rows;
}

function page(title: string, byline: string, body: string): string {
  return `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>${escapeHtml(title)}</title><style>${STYLE}</style></head><body><div class="byline">${escapeHtml(byline)}</div>${body}</body></html>`;
}

/** One beat's page, with its "Beat Metadata" block when asked for. */
export function beatWebPage(beat: ExportedBeat, withDetails: boolean): string {
  const rows = withDetails && beat.details ? detailRows(beat.details) : [];
  const meta = rows.length
    ? `<section class="meta"><h2>Beat Metadata</h2><dl>${rows.map(([k, v]) => `<dt>${k}</dt><dd>${v}</dd>`).join("")}</dl></section>`
    : "";
  return page(
    beat.title.trim() || "Beat",
    "Quillmere · Beat Export",
    `<h1>${escapeHtml(beat.title.trim() || "Untitled")}</h1>${meta}<div class="content">${noteAsPageHtml(beat.note)}</div>`,
  );
}

/** A stack's page: one article per stacked note, each with a line of its details when asked for. */
export function stackWebPage(slotTitle: string, beats: readonly ExportedBeat[], withDetails: boolean): string {
  const articles = beats
    .map((b, i) => {
      const rows = withDetails && b.details ? detailRows(b.details) : [];
      const line = rows.length ? `<p class="line">${rows.map(([k, v]) => `${k}: ${v}`).join(" · ")}</p>` : "";
      return `<article><h2>${escapeHtml(b.title.trim() || `Beat ${i + 1}`)}</h2>${line}<div class="content">${noteAsPageHtml(b.note)}</div></article>`;
    })
    .join("");
  const title = `Stack: ${slotTitle.trim() || "Untitled"}`;
  return page(title, "Quillmere · Stack Export", `<h1>${escapeHtml(title)}</h1>${articles}`);
}
