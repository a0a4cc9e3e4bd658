// The story files of the bible: the overview, the chapter outline and the
// scene outline.

import { actBoundaries } from "../boards/exportScenes";
import type { BibleData, BibleSlot } from "./bibleData";
import { blockQuote, frontMatter, plainNote } from "./markdownText";

/** The act each slot falls in, as an index. */
function actIndexOf(data: BibleData): number[] {
  const bounds = actBoundaries(data.actMarkers, data.slots.length);
  const out: number[] = [];
  for (let a = 0; a + 1 < bounds.length; a++) for (let i = bounds[a]; i < bounds[a + 1]; i++) out.push(a);
  return out;
}

/** The name of act `a`: its label, else "Part " and its number on a board with markers, else "Act". */
export function bibleActName(data: BibleData, a: number): string {
  const label = data.actLabels?.[a];
  if (label) return label;
  return data.actMarkers.length > 0 ? `Part ${a + 1}` : "Act";
}

/** A run of slots by their scene numbers: "3–7", or "3" for one slot. */
export function slotRange(data: BibleData, from: number, to: number): string {
  const first = data.slots[from]?.number ?? String(from + 1);
  const last = data.slots[to]?.number ?? String(to + 1);
  return from === to ? first : `${first}–${last}`;
}

/** The overview, empty lines removed. */
export function overviewMarkdown(data: BibleData): string {
  const titled = data.slots.filter((s) => s.title.trim() !== "").length;
  const words = data.slots.reduce((n, s) => n + (Number.isFinite(s.words) ? s.words : 0), 0);
  const acts = data.actMarkers.length + 1;
  const lines = [
    ...frontMatter([
      ["title", data.storyName],
      ["generated", data.generatedAt],
    ]),
    `# ${data.storyName}`,
    `**Scenes:** ${titled} of ${data.slots.length}  `,
    `**Structure:** ${acts} ${acts === 1 ? "act" : "acts"}  `,
  ];
  if (words > 0) lines.push(`**Words written:** ${words}  `);
  const labels = data.actLabels ?? [];
  if (labels.length > 0) {
    const bounds = actBoundaries(data.actMarkers, data.slots.length);
    lines.push("## Act Structure");
    labels.forEach((label, a) => {
      if (a + 1 < bounds.length && bounds[a] < bounds[a + 1])
        lines.push(`- **${label}**: scenes ${slotRange(data, bounds[a], bounds[a + 1] - 1)}`);
      else lines.push(`- **${label}**`);
    });
  }
  if (data.plannerNotes.trim() !== "") lines.push("## Notes", data.plannerNotes.trim());
  return lines.filter((l) => l.trim() !== "").join("\n");
}

function isDone(status: string | null): boolean {
  return status === "done" || (status?.endsWith(" ✓") ?? false);
}

/** The chapter outline: each chapter of the order with its words and its slots and their stacked titles. */
export function chaptersMarkdown(data: BibleData): string {
  const lines = ["# Chapter Outline", ""];
  data.chapterOrder.forEach((id, k) => {
    const inChapter = data.slots.filter((s) => s.chapter === id);
    lines.push(`## ${k + 1}. ${data.chapterTitles[id] ?? id}`);
    const words = inChapter.reduce((n, s) => n + (Number.isFinite(s.words) ? s.words : 0), 0);
    if (words > 0) lines.push(`*${words} words*`);
    for (const s of inChapter) {
      const mark = isDone(s.status) ? " ✓" : s.status ? " …" : "";
      lines.push(`- **${s.title.trim() || `Scene ${s.number}`}**${mark}`);
      for (const st of s.stacks) if (st.title.trim() !== "") lines.push(`  - ${st.title}`);
    }
    lines.push("");
  });
  return lines.join("\n");
}

function metaLine(card: { when: string | null; pov: string | null; location: string | null; chars: readonly string[] }): string {
  const parts: string[] = [];
  if (card.when) parts.push(`**When:** ${card.when}`);
  if (card.pov) parts.push(`**POV:** ${card.pov}`);
  if (card.location) parts.push(`**Location:** ${card.location}`);
  if (card.chars.length > 0) parts.push(`**Characters:** ${card.chars.join(", ")}`);
  return parts.join("  |  ");
}

/** True when the slot's own or stacked cards name one of the characters. */
export function slotNames(slot: BibleSlot, chars: ReadonlySet<string>): boolean {
  return slot.chars.some((c) => chars.has(c)) || slot.stacks.some((s) => s.chars.some((c) => chars.has(c)));
}

/** The scene outline: act headings, each scene's meta, synopsis, note and stacked cards. */
export function scenesMarkdown(data: BibleData, chars: ReadonlySet<string> | null): string {
  const acts = actIndexOf(data);
  const lines = ["# Scene Outline", ""];
  let act = -1;
  let n = 0;
  data.slots.forEach((slot, i) => {
    if (chars && !slotNames(slot, chars)) return;
    if (acts[i] !== act) {
      act = acts[i];
      n = 0;
      lines.push(`## ${bibleActName(data, act)}`, "");
    }
    n++;
    lines.push(`### ${n}. ${slot.title.trim() || "(untitled)"}${slot.status ? ` \`${slot.status}\`` : ""}`);
    const meta = metaLine(slot);
    if (meta) lines.push(meta);
    const synopsis = plainNote(slot.synopsis);
    if (synopsis) lines.push("", synopsis);
    const note = plainNote(slot.note);
    if (note) lines.push("", ...blockQuote(note));
    for (const st of slot.stacks) {
      const text = plainNote(st.note);
      if (st.title.trim() === "" && text === "" && !st.status) continue;
      let item = `  - **${st.title.trim() || "(untitled)"}**`;
      if (st.status) item += ` \`${st.status}\``;
      if (st.pov) item += ` (POV: ${st.pov})`;
      if (st.when) item += ` (When: ${st.when})`;
      lines.push(item);
      if (text) lines.push(...blockQuote(text, "    "));
    }
    lines.push("");
  });
  return lines.join("\n");
}
