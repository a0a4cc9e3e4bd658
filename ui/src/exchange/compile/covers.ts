// A board's EPUB cover: its key, which picture to show when a thumbnail from
// elsewhere disagrees with the stored cover, the sizes a cover and its
// thumbnail are scaled to, and the record of covers changed from outside the
// open project.

/** The small picture of a cover a board keeps. */
export interface CoverThumbRecord {
  src: string;
  key: string;
  at: number;
}

/** What happened to a cover outside the open project. */
export type PendingCover = "set" | "removed";

/** The app-data file of covers changed outside the open project. */
export const PENDING_COVERS_FILE = "qm-cover-pending-v1.json";

/** The largest cover file accepted: 12 MB. */
export const MAX_COVER_BYTES = 12_582_912;

/** The messages a cover can fail with. */
export const COVER_MESSAGES = {
  type: "Only JPEG and PNG files are accepted.",
  size: "Image must be under 12 MB.",
  canvas: "Canvas unavailable",
  load: "Failed to load image.",
} as const;

function fnv1a(text: string): number {
  let h = 2166136261;
  for (let i = 0; i < text.length; i++) h = Math.imul(h ^ text.charCodeAt(i), 16777619) >>> 0;
  return h;
}

/** A cover's key: its length in base 36, "-", and its 32-bit FNV-1a hash in base 36. */
export function coverKey(dataUrl: string): string {
  return `${dataUrl.length.toString(36)}-${fnv1a(dataUrl).toString(36)}`;
}

/** The cover to show: none when removed elsewhere, the local one when set elsewhere, else a newer thumbnail from elsewhere, else the local one. */
export function shownCover(
  local: string | null,
  remote: CoverThumbRecord | null | undefined,
  pending?: PendingCover | null,
): string | null {
  if (pending === "removed") return null;
  if (pending === "set") return local;
  if (remote && typeof remote.src === "string" && remote.src !== "" && (!local || remote.key !== coverKey(local))) return remote.src;
  return local;
}

/** Why a picture file cannot be a cover, or null when it can. */
export function coverFileProblem(file: { type: string; size: number }): string | null {
  if (file.type !== "image/jpeg" && file.type !== "image/png") return COVER_MESSAGES.type;
  if (file.size > MAX_COVER_BYTES) return COVER_MESSAGES.size;
  return null;
}

/** The size a picture is drawn at to fit `maxW` × `maxH`, never enlarged, at least one pixel each way. */
export function fitWithin(width: number, height: number, maxW: number, maxH: number): { width: number; height: number } {
  const scale = Math.min(1, maxW / width, maxH / height);
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) };
}

/** The pending-cover record read from its file: "namespace:board" keys with "set" or "removed", others dropped. */
export function normalisePendingCovers(raw: unknown): Record<string, PendingCover> {
  const out: Record<string, PendingCover> = {};
  if (!raw || typeof raw !== "object" || Array.isArray(raw)) return out;
  for (const [key, value] of Object.entries(raw as Record<string, unknown>)) {
    if (!/^[A-Za-z0-9_-]{1,128}:[A-Za-z0-9_-]{1,128}$/.test(key)) continue;
    if (value === "set" || value === "removed") out[key] = value;
  }
  return out;
}

/** The pending entry key of a board: the namespace, a colon and the board id. */
export function pendingCoverKey(ns: string, boardId: string): string {
  return `${ns}:${boardId}`;
}

/** The entries of one namespace, by board id, and the record without them. */
export function takePendingCovers(
  record: Readonly<Record<string, PendingCover>>,
  ns: string,
): { mine: Record<string, PendingCover>; rest: Record<string, PendingCover> } {
  const mine: Record<string, PendingCover> = {};
  const rest: Record<string, PendingCover> = {};
  const prefix = `${ns}:`;
  for (const [key, value] of Object.entries(record)) {
    if (key.startsWith(prefix)) mine[key.slice(prefix.length)] = value;
    else rest[key] = value;
  }
  return { mine, rest };
}
