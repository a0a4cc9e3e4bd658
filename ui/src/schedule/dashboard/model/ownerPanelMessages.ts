// The messages of the panels the Dashboard draws with the planner's own
// components (locations, objects, the three arc lists): the boards those
// components read, and the requests only the planner can carry out (new
// scenes, renaming and removing a place, the object scan, the Objects
// window, notes and the map). Each is kept only when every field has
// its kind and range; pictures only as small base64 images of three kinds.

import { givenName, isRecord, list, text, wholeIn, SLOTS_MAX, type Raw } from "./fieldChecks";

/** Longest text a board or record may hold anywhere inside it (a card's notes). */
const LONG_TEXT_MAX = 200_000;
/** Most entries a list or keys a record may hold anywhere inside a board. */
const ENTRIES_MAX = 20_000;
/** Deepest a board's record nests. */
const DEPTH_MAX = 8;
/** Most boards a project sends. */
const BOARDS_MAX = 500;
/** Longest picture, as its data URL (a 512-pixel photo is far below it). */
export const PICTURE_MAX = 1_500_000;
/** Most reference photos an object holds. */
const REF_PHOTOS_MAX = 12;

const PICTURE = /^data:image\/(webp|png|jpeg);base64,[A-Za-z0-9+/]+={0,2}$/;

/** A picture as a record may carry one: a base64 WebP, PNG or JPEG data URL within the size cap. */
export function isPicture(v: unknown): v is string {
  return typeof v === "string" && v.length <= PICTURE_MAX && PICTURE.test(v);
}

/** True when `v` is plain data within bounds all the way down: texts, finite numbers, booleans, null, lists and records. */
export function boundedData(v: unknown, depth = DEPTH_MAX, textMax = LONG_TEXT_MAX): boolean {
  if (v === null || typeof v === "boolean") return true;
  if (typeof v === "string") return v.length <= textMax;
  if (typeof v === "number") return Number.isFinite(v);
  if (depth <= 0) return false;
  if (Array.isArray(v)) return v.length <= ENTRIES_MAX && v.every((x) => x === undefined || boundedData(x, depth - 1, textMax));
  if (!isRecord(v)) return false;
  const keys = Object.keys(v);
  return keys.length <= ENTRIES_MAX && keys.every((k) => k.length <= 200 && (v[k] === undefined || boundedData(v[k], depth - 1, textMax)));
}

/** An object's pictures: a main photo or none, and at most twelve reference photos. */
export function objectPicturesOk(o: Raw): boolean {
  if (o.photo !== undefined && o.photo !== null && !isPicture(o.photo)) return false;
  return o.refPhotos === undefined || list(o.refPhotos, isPicture, REF_PHOTOS_MAX) !== null;
}

/** A board as the planner sends it for the panels: an id, a name, its slots, and bounded plain data. */
export type FeedBoard = Record<string, unknown> & { id: string; name: string; slotIds: unknown[] };

function isBoard(x: unknown): x is FeedBoard {
  return isRecord(x) && text(x.id, 200) && x.id !== "" && text(x.name, 500) && Array.isArray(x.slotIds) && boundedData(x);
}

export type OwnerPanelFeedMessage =
  | { type: "boards"; ns: string; activeBoardId: string; boards: FeedBoard[]; pinned: string[] }
  | { type: "ob-new-scene-result"; reqId: string; uid: string | null }
  | { type: "loc-new-scene-result"; reqId: string; slot: number | null; uid: string | null };

/** A new scene's request id: "ns-", the milliseconds, "-", five base-36 characters. */
const REQUEST_ID = /^ns-\d{1,16}-[0-9a-z]{5}$/;

export const OWNER_FEED_CHECKS: Record<OwnerPanelFeedMessage["type"], (m: Raw) => OwnerPanelFeedMessage | null> = {
  boards: (m) => {
    const boards = list(m.boards, isBoard, BOARDS_MAX);
    if (!text(m.ns, 200) || !boards || !text(m.activeBoardId, 200)) return null;
    if (!boards.some((b) => b.id === m.activeBoardId) || new Set(boards.map((b) => b.id)).size !== boards.length) return null;
    // The places pinned on the Location Map, which the Location Engine marks.
    const pinned = m.pinned === undefined ? [] : list(m.pinned, (x): x is string => text(x, 200), 5000);
    return pinned ? { type: "boards", ns: m.ns, activeBoardId: m.activeBoardId, boards, pinned } : null;
  },
  "ob-new-scene-result": (m) => {
    if (typeof m.reqId !== "string" || !REQUEST_ID.test(m.reqId)) return null;
    if (m.uid !== null && !(text(m.uid, 200) && m.uid !== "")) return null;
    return { type: "ob-new-scene-result", reqId: m.reqId, uid: m.uid };
  },
  "loc-new-scene-result": (m) => {
    if (typeof m.reqId !== "string" || !REQUEST_ID.test(m.reqId)) return null;
    const uid = m.uid === null || m.uid === undefined ? null : text(m.uid, 200) && m.uid !== "" ? m.uid : undefined;
    const slot = m.slot === null ? null : wholeIn(m.slot, 0, SLOTS_MAX) ? m.slot : undefined;
    if (uid === undefined || slot === undefined || (slot === null && uid !== null)) return null;
    return { type: "loc-new-scene-result", reqId: m.reqId, slot, uid };
  },
};

/** A scene the Dashboard asks the planner to make for an object. */
export interface ObjectSceneRequest {
  title: string;
  premise: string;
  objectName: string;
  date: string | null;
}

export type ArcStepRole = "start" | "mid" | "end";

/** A scene the Dashboard asks the planner to make for a place's entry. */
export interface PlaceSceneRequest {
  name: string;
  premise: string;
  chars: string[];
  date: string | null;
}

/** What the planner knows of the places, to check an edit of one. */
export interface PlaceLimits {
  hasLocation(name: string): boolean;
}

export type OwnerPanelEditMessage =
  | { type: "ob-scan" }
  | { type: "ob-library" }
  | { type: "ob-new-scene"; reqId: string; scene: ObjectSceneRequest }
  | { type: "arc-new-scene"; kind: "sq" | "pp" | "kn"; id: string; role: ArcStepRole }
  | { type: "loc-rename"; from: string; to: string }
  | { type: "loc-remove"; name: string }
  | { type: "loc-new-scene"; reqId: string; scene: PlaceSceneRequest }
  | { type: "loc-card-photo-remove"; key: string }
  | { type: "loc-note"; act: "add" | "view"; name: string }
  | { type: "loc-open-note"; id: string }
  | { type: "loc-open-map"; name: string | null };

const ARC_KINDS = new Set(["sq", "pp", "kn"]);
const ROLES = new Set(["start", "mid", "end"]);

function sceneRequest(v: unknown): ObjectSceneRequest | null {
  if (!isRecord(v) || !text(v.title, 1000) || !text(v.premise, LONG_TEXT_MAX) || !text(v.objectName, 500)) return null;
  const date = v.date === undefined || v.date === null ? null : text(v.date, 100) ? v.date : undefined;
  if (date === undefined) return null;
  return { title: v.title, premise: v.premise, objectName: v.objectName, date };
}

function placeScene(v: unknown): PlaceSceneRequest | null {
  if (!isRecord(v) || !text(v.name, 1000) || !text(v.premise, LONG_TEXT_MAX)) return null;
  const chars = v.chars === undefined ? [] : list(v.chars, (x): x is string => text(x, 200), 500);
  const date = v.date === undefined || v.date === null ? null : text(v.date, 100) ? v.date : undefined;
  if (!chars || date === undefined) return null;
  return { name: v.name, premise: v.premise, chars, date };
}

const knownPlace = (lim: PlaceLimits, name: unknown): name is string => text(name, 200) && lim.hasLocation(name);

/** A place's notebook as the Dashboard sends it: pictures only as pictures, the rest bounded plain data. */
export function placeProfileOk(p: Raw): boolean {
  if (p.photo !== undefined && p.photo !== null && !isPicture(p.photo)) return false;
  if (p.gallery !== undefined && list(p.gallery, isPicture, REF_PHOTOS_MAX) === null) return false;
  return boundedData({ ...p, photo: null, gallery: null });
}

export const OWNER_EDIT_CHECKS: Record<OwnerPanelEditMessage["type"], (m: Raw, lim: PlaceLimits) => OwnerPanelEditMessage | null> = {
  "ob-scan": () => ({ type: "ob-scan" }),
  "ob-library": () => ({ type: "ob-library" }),
  "ob-new-scene": (m) => {
    const scene = sceneRequest(m.scene);
    return typeof m.reqId === "string" && REQUEST_ID.test(m.reqId) && scene ? { type: "ob-new-scene", reqId: m.reqId, scene } : null;
  },
  "arc-new-scene": (m) =>
    ARC_KINDS.has(m.kind as string) && text(m.id, 200) && m.id !== "" && ROLES.has(m.role as string)
      ? { type: "arc-new-scene", kind: m.kind as "sq" | "pp" | "kn", id: m.id, role: m.role as ArcStepRole }
      : null,
  "loc-rename": (m, lim) => (knownPlace(lim, m.from) && givenName(m.to) ? { type: "loc-rename", from: m.from, to: m.to.trim() } : null),
  "loc-remove": (m, lim) => (knownPlace(lim, m.name) ? { type: "loc-remove", name: m.name } : null),
  "loc-new-scene": (m) => {
    const scene = placeScene(m.scene);
    return typeof m.reqId === "string" && REQUEST_ID.test(m.reqId) && scene ? { type: "loc-new-scene", reqId: m.reqId, scene } : null;
  },
  "loc-card-photo-remove": (m) => (text(m.key, 300) && m.key !== "" ? { type: "loc-card-photo-remove", key: m.key } : null),
  "loc-note": (m, lim) =>
    (m.act === "add" || m.act === "view") && knownPlace(lim, m.name) ? { type: "loc-note", act: m.act, name: m.name } : null,
  "loc-open-note": (m) => (text(m.id, 200) && m.id !== "" ? { type: "loc-open-note", id: m.id } : null),
  "loc-open-map": (m, lim) => {
    if (m.name === null || m.name === undefined) return { type: "loc-open-map", name: null };
    return knownPlace(lim, m.name) ? { type: "loc-open-map", name: m.name } : null;
  },
};

/** A new scene request's id. */
export function newSceneRequestId(now: number = Date.now(), random: () => number = Math.random): string {
  let tail = "";
  while (tail.length < 5) tail += Math.floor(random() * 36).toString(36);
  return `ns-${Math.floor(now)}-${tail}`;
}
