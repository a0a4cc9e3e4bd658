// The printable data sheet of a board: an A4 page of scene cards in three
// columns with technique, pacing, people, purpose and notes, acts as
// headings. Every text is escaped; the only script is the print call.

import { SDT, SPEED_GLYPH, isSpeedWord, sdtLine } from "../../library/sdt";
import { escapeXml } from "../docx/xmlText";
import { cardProse } from "./sceneProse";
import {
  actBoundaries,
  actNames,
  britishDate,
  isEmptyScene,
  sceneNumber,
  stackName,
  type ExportScene,
  type ExportTechnique,
} from "./exportScenes";

const h = escapeXml;
const DEFAULT_LENS = "#94a3b8";
const PACE_COLOUR: Readonly<Record<string, string>> = { Acceleration: "#16a34a", Static: "#d97706", Deceleration: "#2563eb" };

const STYLE = `@page{size:A4 portrait;margin:18mm}
body{font-family:Georgia,serif;font-size:9pt;color:#1f2937;margin:0}
h1{font-size:20pt;margin:0 0 2pt}
.sub{color:#64748b;margin-bottom:8pt}
.notes{white-space:pre-wrap;border:1px solid #e2e8f0;background:#f8fafc;padding:6pt 8pt;margin-bottom:10pt}
.grid{display:grid;grid-template-columns:repeat(3,1fr);gap:6pt}
.act{grid-column:1/-1;font-size:12pt;font-weight:bold;border-bottom:1px solid #cbd5e1;margin-top:6pt}
.card{border:1px solid #e2e8f0;border-left-width:4px;padding:5pt 6pt;break-inside:avoid}
.card.bare{border-style:dashed;border-left-width:1px;color:#64748b}
.num{font-size:7.5pt;color:#64748b}
.title{font-weight:bold}
.tech{font-weight:bold;font-size:9.5pt}
.small{font-size:7.5pt;color:#475569}
.tag{display:inline-block;font-size:7pt;background:#f1f5f9;border-radius:4pt;padding:0 4pt;margin:1pt 2pt 1pt 0}
.note{white-space:pre-wrap;margin-top:3pt}
.stack{border-top:1px dotted #cbd5e1;margin-top:4pt;padding-top:3pt}
.stack .note{font-style:italic}`;

/** A lens colour that may go into a style attribute: "#" and 3 or 6 hex digits, else the default. */
export function lensColour(colour: string | null | undefined): string {
  return typeof colour === "string" && /^#(?:[0-9a-fA-F]{3}){1,2}$/.test(colour) ? colour : DEFAULT_LENS;
}

function speedLine(t: ExportTechnique): string {
  if (!t.pacingDelta) return "";
  const glyph = isSpeedWord(t.pacingDelta) ? `${SPEED_GLYPH[t.pacingDelta]} ` : "";
  const colour = PACE_COLOUR[t.pacingDelta] ?? "#475569";
  return `<div class="small">${h(SDT.S.name)}: <span style="color:${colour}">${h(glyph + t.pacingDelta)}</span></div>`;
}

function restLine(t: ExportTechnique): string {
  const line = sdtLine({ cognitiveLoad: t.cognitiveLoad, powerSuspense: t.powerSuspense });
  return line ? `<div class="small">${h(line)}</div>` : "";
}

function tags(card: { status: string | null; location: string | null; chars: readonly string[] }): string {
  const out: string[] = [];
  if (card.status) out.push(card.status);
  if (card.location) out.push(`📍 ${card.location}`);
  if (card.chars.length > 0) out.push(`👥 ${card.chars.join(", ")}`);
  return out.length ? `<div>${out.map((t) => `<span class="tag">${h(t)}</span>`).join("")}</div>` : "";
}

function sceneCard(scene: ExportScene): string {
  const number = `<div class="num">${h(sceneNumber(scene) + (scene.chLabel ? ` · ${scene.chLabel}` : ""))}</div>`;
  if (isEmptyScene(scene)) return `<div class="card bare">${number}<div>(empty)</div></div>`;
  const title = scene.title.trim() ? `<div class="title">${h(scene.title)}</div>` : "";
  const t = scene.slot;
  if (!t) return `<div class="card bare">${number}${title}<div class="small">No technique assigned</div>${tags(scene)}</div>`;
  let out = `<div class="card" style="border-left-color:${lensColour(t.lensColor)}">${number}${title}`;
  out += `<div class="tech">${h(t.name)}</div><div class="small">${h([t.techniqueNumber ?? "", t.categoryName].filter((v) => v !== "").join(" · "))}</div>`;
  out += speedLine(t) + restLine(t) + tags(scene);
  const p = scene.purpose;
  for (const [label, value] of [
    ["Goal", p?.goal],
    ["Conflict", p?.conflict],
    ["Outcome", p?.outcome],
  ] as const) {
    if (value) out += `<div class="small"><b>${label}:</b> ${h(value)}</div>`;
  }
  const note = cardProse(t, scene.note);
  if (note) out += `<div class="note">${h(note)}</div>`;
  scene.stacks.forEach((s, k) => {
    out += `<div class="stack"><div class="title">${h(stackName(s, k + 1))}</div>`;
    if (s.slot?.categoryName) out += `<div class="small">${h(s.slot.categoryName)}</div>`;
    const sdt = s.slot ? sdtLine(s.slot, { glyph: true }) : "";
    if (sdt) out += `<div class="small">${h(sdt)}</div>`;
    const where = [s.location ?? "", s.chars.join(", ")].filter((v) => v !== "").join("  ·  ");
    if (where) out += `<div class="small">${h(where)}</div>`;
    const text = cardProse(s.slot, s.note);
    if (text) out += `<div class="note">${h(text)}</div>`;
    out += "</div>";
  });
  return `${out}</div>`;
}

/** The data sheet of one board as a print page that prints itself when loaded. */
export function exportPdfData(
  name: string,
  boardNotes: string,
  scenes: readonly ExportScene[],
  markers: readonly number[],
  labels: readonly string[] | null,
  today: Date = new Date(),
): string {
  const bounds = actBoundaries(markers, scenes.length);
  const names = actNames(bounds.length - 1, labels);
  const cells: string[] = [];
  scenes.forEach((scene, i) => {
    const act = bounds.indexOf(i);
    if (act >= 0 && act + 1 < bounds.length) cells.push(`<div class="act">${h(names[act])}</div>`);
    cells.push(sceneCard(scene));
  });
  const notes = boardNotes.trim() ? `<div class="notes">${h(boardNotes.trim())}</div>` : "";
  return `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>${h(name)}</title><style>${STYLE}</style></head>
<body>
<h1>${h(name)}</h1>
<div class="sub">${h(`Story Arc · ${scenes.length} scenes · ${britishDate(today)}`)}</div>
${notes}
<div class="grid">
${cells.join("\n")}
</div>
<script>window.addEventListener("load",function(){window.print();});</script>
</body></html>
`;
}
