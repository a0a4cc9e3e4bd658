// The story craft files of the bible: story questions, plants and payoffs,
// knowledge items, character relationships, project notes and stems.

import { isPlainObject } from "../../kit/json";
import { recordsOf, textOf, textsOf, type BibleData } from "./bibleData";
import { oneLine, plainNote } from "./markdownText";

export const QUESTION_TYPES: Readonly<Record<string, string>> = {
  central: "Central",
  subplot: "Sub Plot",
  character: "Character",
  theme: "Theme",
};
const NOTE_CATEGORIES: Readonly<Record<string, string>> = { ...QUESTION_TYPES, structure: "Structure" };
export const PLANT_STATUSES: readonly (readonly [string, string])[] = [
  ["open", "Open"],
  ["paid-off", "Paid Off"],
  ["dropped", "Dropped"],
];
export const LINK_TYPES: Readonly<Record<string, string>> = {
  clash: "Clash",
  complement: "Complement",
  mirror: "Mirror",
  trigger: "Trigger",
};

/** "–" when unset, else the slot's title or "Scene " and its number. */
export function sceneRef(data: BibleData, at: unknown): string {
  if (typeof at !== "number" || !Number.isInteger(at) || at < 0) return "–";
  const slot = data.slots[at];
  if (!slot) return `Scene ${at + 1}`;
  return slot.title.trim() || `Scene ${slot.number}`;
}

export const isSet = (at: unknown): boolean => typeof at === "number" && Number.isInteger(at) && at >= 0;

/** The arc records that name one of the characters (all of them without a filter). */
export function passing(items: readonly unknown[], chars: ReadonlySet<string> | null): Record<string, unknown>[] {
  const records = recordsOf(items);
  return chars ? records.filter((r) => textsOf(r.charNames).some((c) => chars.has(c))) : records;
}

function notesLines(r: Record<string, unknown>): string[] {
  const notes = plainNote(textOf(r.notes));
  return notes ? ["", notes] : [];
}

export function questionsMarkdown(data: BibleData, chars: ReadonlySet<string> | null): string {
  const items = passing(data.storyQuestions, chars);
  const lines = ["# Story Questions", ""];
  if (items.length === 0) return [...lines, "*No story questions.*", ""].join("\n");
  const known = Object.keys(QUESTION_TYPES);
  const types = [...known, ...new Set(items.map((q) => textOf(q.type)).filter((t) => !known.includes(t)))];
  for (const type of types) {
    const group = items.filter((q) => textOf(q.type) === type);
    if (group.length === 0) continue;
    lines.push(`## ${QUESTION_TYPES[type] ?? (type || "Other")}`, "");
    for (const q of group) {
      const status = q.status === "answered" ? "Answered" : q.status === "dropped" ? "Dropped" : "Open";
      lines.push(`### ${oneLine(textOf(q.text)) || "(untitled)"}`, `**Status:** ${status}  `);
      if (isSet(q.raisedAt)) lines.push(`**Raised:** ${sceneRef(data, q.raisedAt)}  `);
      if (isSet(q.answeredAt)) lines.push(`**Answered:** ${sceneRef(data, q.answeredAt)}  `);
      lines.push(...notesLines(q), "");
    }
  }
  return lines.join("\n");
}

export function plantsMarkdown(data: BibleData, chars: ReadonlySet<string> | null): string {
  const items = passing(data.plantPayoffs, chars);
  const lines = ["# Plants & Payoffs", ""];
  if (items.length === 0) return [...lines, "*No plants or payoffs.*", ""].join("\n");
  for (const [status, label] of PLANT_STATUSES) {
    const group = items.filter((p) => (textOf(p.status) || "open") === status);
    if (group.length === 0) continue;
    lines.push(`## ${label}`, "");
    for (const p of group) {
      lines.push(`### ${oneLine(textOf(p.name)) || "(untitled)"}`, `**Type:** ${textOf(p.type)}  `);
      if (isSet(p.plantedAt)) lines.push(`**Planted:** ${sceneRef(data, p.plantedAt)}  `);
      if (isSet(p.payoffAt)) lines.push(`**Paid off:** ${sceneRef(data, p.payoffAt)}  `);
      lines.push(...notesLines(p), "");
    }
  }
  return lines.join("\n");
}

export function knowledgeMarkdown(data: BibleData, chars: ReadonlySet<string> | null): string {
  const items = passing(data.knowledgeItems, chars);
  const lines = ["# Knowledge Items", ""];
  if (items.length === 0) return [...lines, "*No knowledge items.*", ""].join("\n");
  for (const k of items) {
    lines.push(`### ${oneLine(textOf(k.name)) || "(untitled)"}`, `**Type:** ${textOf(k.type)}  `, `**Status:** ${textOf(k.status)}  `);
    if (isSet(k.raisedAt)) lines.push(`**Introduced:** ${sceneRef(data, k.raisedAt)}  `);
    if (isSet(k.resolvedAt)) lines.push(`**Resolved:** ${sceneRef(data, k.resolvedAt)}  `);
    const truth = oneLine(textOf(k.truth));
    if (truth) lines.push(`**What's really going on:** ${truth}  `);
    const knownBy = textsOf(k.knownBy);
    if (knownBy.length > 0) lines.push(`**Who knows:** ${knownBy.join(", ")}  `);
    const dark = textsOf(k.inTheDark);
    if (dark.length > 0) lines.push(`**Kept in the dark:** ${dark.join(", ")}  `);
    lines.push(...notesLines(k), "");
  }
  return lines.join("\n");
}

export function relationshipsMarkdown(data: BibleData): string {
  const state = isPlainObject(data.cmmState) ? data.cmmState : {};
  const groups = recordsOf(state.groups);
  const links = recordsOf(state.links);
  const lines = ["# Character Relationships", ""];
  if (groups.length === 0 && links.length === 0) return [...lines, "*No relationships defined.*", ""].join("\n");
  if (groups.length > 0) {
    lines.push("## Groups", "", ...groups.map((g) => `- **${oneLine(textOf(g.name))}**: ${textsOf(g.chars).join(", ")}`), "");
  }
  if (links.length > 0) {
    lines.push("## Connections", "");
    for (const link of links) {
      const who = [
        ...new Set(
          recordsOf(link.entries)
            .map((e) => textOf(e.char))
            .filter((c) => c !== ""),
        ),
      ].join(" / ");
      const type = LINK_TYPES[textOf(link.linkType)] ?? "";
      const name = oneLine(textOf(link.name));
      const what = name ? (type ? `${name} (${type})` : name) : type;
      lines.push(`### ${who}: ${what}`.trimEnd());
      const notes = plainNote(textOf(link.notes));
      if (notes) lines.push("", notes);
      lines.push("");
    }
  }
  return lines.join("\n");
}

/** "09-notes.md" and "09b-stems.md": the notes not done, without and with a stem. */
export function notesAndStemsMarkdown(data: BibleData): { notes: string; stems: string } {
  const open = recordsOf(data.stickyNotes).filter((n) => n.done !== true && textOf(n.text).trim() !== "");
  const plain = open.filter((n) => !n.stem);
  const stems = open.filter((n) => !!n.stem);
  const notes = ["# Project Notes", ""];
  if (plain.length === 0) notes.push("*No notes.*", "");
  else {
    const categories = [...new Set(plain.map((n) => textOf(n.category)))];
    for (const c of categories.includes("") ? ["", ...categories.filter((c) => c !== "")] : categories) {
      if (c !== "") notes.push(`## ${NOTE_CATEGORIES[c] ?? c}`, "");
      notes.push(...plain.filter((n) => textOf(n.category) === c).map((n) => `- ${oneLine(textOf(n.text))}`), "");
    }
  }
  const stemLines = ["# Stems", ""];
  if (stems.length === 0) stemLines.push("*No stems.*", "");
  else {
    const ordered = [...stems.filter((n) => n.bloom === true), ...stems.filter((n) => n.bloom !== true)];
    stemLines.push(...ordered.map((n) => `- ${n.bloom === true ? "**✽** " : ""}${oneLine(textOf(n.text))}`), "");
  }
  return { notes: notes.join("\n"), stems: stemLines.join("\n") };
}
