// Fingerprints of an export, so that an edited review copy can be mapped back
// onto the beats it was made from: beat ids written into the prose, and per
// beat the stage, a hash of its text and its words when it was sent.

import { countOpenGapsInHtml, extractBeatId, finalizeNoteHtml, mintBeatId } from "../../writer/model";
import type { Beat, Chapter } from "./compileOrder";
import { beatPlainText } from "./noteToParas";

/** 16 hexadecimal digits of a text, blind to differences in white space only. */
export function textHash(text: string): string {
  const s = text.replace(/\s+/g, " ").trim();
  let h1 = 2166136261;
  let h2 = 16777619;
  for (let i = 0; i < s.length; i++) {
    const c = s.charCodeAt(i);
    h1 = Math.imul(h1 ^ c, 16777619) >>> 0;
    h2 = Math.imul(h2 ^ (c + i), 2246822507) >>> 0;
  }
  return h1.toString(16).padStart(8, "0") + h2.toString(16).padStart(8, "0");
}

/** One beat as it was sent. */
export interface SnapshotBeat {
  id: string;
  stage: string;
  hash: string;
  words: number;
}

/** What one export sent, kept in the project file. */
export interface ExportSnapshot {
  exportId: string;
  at: string;
  title: string;
  beats: SnapshotBeat[];
}

/** A beat whose new beat id the caller writes into the board. */
export interface BeatIdMint {
  slotIdx: number;
  stackIdx: number | null;
  html: string;
}

/** The chapters with a beat id in every beat that has text and had none, and the notes to store. */
export function ensureBeatIds(chapters: readonly Chapter[], mint: () => string = mintBeatId): { chapters: Chapter[]; mints: BeatIdMint[] } {
  const mints: BeatIdMint[] = [];
  const out = chapters.map((c) => ({
    name: c.name,
    beats: c.beats.map((b): Beat => {
      if (extractBeatId(b.html)) return b;
      const html = finalizeNoteHtml(b.html, mint());
      if (!extractBeatId(html)) return b;
      mints.push({ slotIdx: b.slotIdx, stackIdx: b.stackIdx, html });
      return { ...b, html };
    }),
  }));
  return { chapters: out, mints };
}

/** The snapshot of an export: every beat with a beat id, in chapter order. */
export function buildExportSnapshot(
  chapters: readonly Chapter[],
  stageOf: (beat: Beat) => string,
  title: string,
  exportId: string,
  at: string,
): ExportSnapshot {
  const beats: SnapshotBeat[] = [];
  for (const c of chapters) {
    for (const b of c.beats) {
      const id = extractBeatId(b.html);
      if (!id) continue;
      beats.push({ id, stage: stageOf(b), hash: textHash(beatPlainText(b.html)), words: b.words });
    }
  }
  return { exportId, at, title, beats };
}

/** Snapshots kept in a project: the newest three. */
export const MAX_EXPORT_SNAPSHOTS = 3;

const ID = /^[A-Za-z0-9_-]{1,128}$/;

function normaliseSnapshotBeat(raw: unknown): SnapshotBeat | null {
  if (!raw || typeof raw !== "object") return null;
  const r = raw as Record<string, unknown>;
  if (typeof r.id !== "string" || !ID.test(r.id)) return null;
  const hash = typeof r.hash === "string" && /^[0-9a-f]{16}$/.test(r.hash) ? r.hash : null;
  if (!hash) return null;
  const words = typeof r.words === "number" && Number.isFinite(r.words) ? Math.max(0, Math.round(r.words)) : 0;
  return { id: r.id, stage: typeof r.stage === "string" ? r.stage.slice(0, 40) : "", hash, words };
}

/** The export snapshots read from a project file: well-formed ones only, newest first, at most three. */
export function normaliseExportSnapshots(raw: unknown): ExportSnapshot[] {
  if (!Array.isArray(raw)) return [];
  const out: ExportSnapshot[] = [];
  for (const item of raw) {
    if (!item || typeof item !== "object") continue;
    const r = item as Record<string, unknown>;
    if (typeof r.exportId !== "string" || !ID.test(r.exportId)) continue;
    const at = typeof r.at === "string" && !Number.isNaN(Date.parse(r.at)) ? r.at : null;
    if (!at) continue;
    const beats = Array.isArray(r.beats) ? r.beats.map(normaliseSnapshotBeat).filter((b): b is SnapshotBeat => b !== null) : [];
    out.push({ exportId: r.exportId, at, title: typeof r.title === "string" ? r.title.slice(0, 500) : "", beats });
  }
  out.sort((a, b) => Date.parse(b.at) - Date.parse(a.at));
  return out.slice(0, MAX_EXPORT_SNAPSHOTS);
}

/** The snapshots with a new one in front, keeping the newest three. */
export function addExportSnapshot(list: readonly ExportSnapshot[], snapshot: ExportSnapshot): ExportSnapshot[] {
  return [snapshot, ...list.filter((s) => s.exportId !== snapshot.exportId)].slice(0, MAX_EXPORT_SNAPSHOTS);
}

/** A beat that still has open gaps. */
export interface OpenGap {
  chapter: string;
  scene: string;
  count: number;
}

/** Every beat outside research with open gaps, with its chapter, title and count. */
export function findOpenGaps(chapters: readonly Chapter[]): OpenGap[] {
  const out: OpenGap[] = [];
  for (const c of chapters) {
    for (const b of c.beats) {
      if (b.isResearch) continue;
      const count = countOpenGapsInHtml(b.html);
      if (count > 0) out.push({ chapter: c.name ?? "Board order", scene: b.title.trim() || "Untitled scene", count });
    }
  }
  return out;
}
