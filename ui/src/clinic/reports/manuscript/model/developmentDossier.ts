// Development Dossier: the project assembled as one story bible — overview,
// characters with their motivations, plants and questions, locations and the
// scene outline in reading order.

import type { ReportData } from "../../window/model/reportData";
import { isDrafted, type ActInfo, type SceneRow } from "../../window/model/sceneRows";
import { resolvedThreads, storyThreads } from "../../story/model/threads";

const MOTIVATION_LABELS: Readonly<Record<string, string>> = {
  what: "Wants",
  need: "Needs",
  fear: "Fear",
  lie: "The lie believed",
  ghosts: "Ghost / wound",
  strategy: "Strategy",
  stakes: "Stakes",
  threshold: "Threshold",
  "facing-lie": "Facing the Lie",
  trajectory: "Trajectory",
};

export interface DossierCharacter {
  name: string;
  scenes: number;
  pov: number;
  motivations: { label: string; text: string }[];
}

export interface DossierItem {
  name: string;
  type: string;
  status: string;
  tone: "resolved" | "dropped" | "open";
}

export interface DevelopmentDossier {
  words: number;
  target: number | null;
  scenes: number;
  drafted: number;
  cast: number;
  threads: number;
  resolved: number;
  acts: ActInfo[];
  characters: DossierCharacter[];
  plants: DossierItem[];
  questions: DossierItem[];
  locations: { name: string; scenes: number }[];
  outline: SceneRow[];
}

const text = (v: unknown): string => (typeof v === "string" ? v.trim() : "");

function itemsOf(list: readonly Readonly<Record<string, unknown>>[], nameKey: string, done: string): DossierItem[] {
  return list
    .filter((x) => x !== null && typeof x === "object")
    .map((x) => {
      const status = text(x.status) || "open";
      return {
        name: text(x[nameKey]) || "Untitled",
        type: text(x.type),
        status,
        tone: status === done ? "resolved" : status === "dropped" ? "dropped" : "open",
      };
    });
}

/** "Goal: …  ·  Conflict: …  ·  Outcome: …" for the parts that are set. */
export function purposeLine(row: SceneRow): string {
  const p = row.purpose;
  if (!p) return "";
  return (
    [
      ["Goal", p.goal],
      ["Conflict", p.conflict],
      ["Outcome", p.outcome],
    ] as const
  )
    .filter(([, v]) => v)
    .map(([k, v]) => `${k}: ${v}`)
    .join("  ·  ");
}

/** The dossier of the reports' data. */
export function developmentDossier(data: ReportData): DevelopmentDossier {
  const { rows, board } = data;
  const threads = storyThreads(rows, data.arcs);
  const counts = new Map<string, { scenes: number; pov: number }>();
  const at = (name: string) => counts.get(name) ?? counts.set(name, { scenes: 0, pov: 0 }).get(name)!;
  for (const r of rows) {
    for (const c of new Set(r.chars)) at(c).scenes++;
    if (r.pov) at(r.pov).pov++;
  }
  for (const [name, entries] of Object.entries(data.profiles)) if (entries.length > 0) at(name);
  const characters = [...counts]
    .map(([name, c]) => ({
      name,
      ...c,
      motivations: (data.profiles[name] ?? [])
        .filter((e) => text(e.text) !== "")
        .map((e) => ({ label: MOTIVATION_LABELS[text(e.type)] ?? text(e.type), text: text(e.text) })),
    }))
    .filter((c) => c.scenes > 0 || c.motivations.length > 0)
    .sort((a, b) => b.scenes - a.scenes || b.motivations.length - a.motivations.length);
  const places = new Map<string, number>();
  for (const r of rows) if (r.loc) places.set(r.loc, (places.get(r.loc) ?? 0) + 1);
  return {
    words: rows.reduce((t, r) => t + r.words, 0),
    target: typeof board.targetWordCount === "number" && board.targetWordCount > 0 ? board.targetWordCount : null,
    scenes: rows.length,
    drafted: rows.filter(isDrafted).length,
    cast: data.characters.length,
    threads: threads.length,
    resolved: resolvedThreads(threads).length,
    acts: data.acts,
    characters,
    plants: itemsOf(data.arcs.plantPayoffs, "name", "paid-off"),
    questions: itemsOf(data.arcs.storyQuestions, "text", "answered"),
    locations: [...places].map(([name, scenes]) => ({ name, scenes })).sort((a, b) => b.scenes - a.scenes),
    outline: rows,
  };
}
