// Characters and locations from a collaborator's copy: new ones whole, and
// for known ones the entries, texts and pictures the ticked rows name.

import { isPlainObject } from "../../../kit/json";
import { tiersOf } from "./fingerprint";
import { affectedIds, idOf, listOf, mapAt, mapOf, ofKind, type MergeContext, type Rec } from "./mergeContext";

const MAX_REF_PHOTOS = 24;

/** The names on any card of any board. */
function namesOnCards(rec: Rec, fields: readonly string[]): Set<string> {
  const names = new Set<string>();
  const add = (v: unknown): void => {
    if (typeof v === "string" && v !== "") names.add(v);
    else if (Array.isArray(v)) v.forEach(add);
  };
  for (const board of listOf(rec.planners)) {
    if (!isPlainObject(board)) continue;
    for (const f of fields) add(board[f]);
  }
  return names;
}

const CHAR_CARD_FIELDS = ["sceneChars", "stackChars", "slotPovChars", "stackPovChars"];
const LOCATION_CARD_FIELDS = ["slotLocations", "stackLocations"];

function appendMissing(target: unknown[], extra: readonly unknown[], limit = Infinity): unknown[] {
  const out = [...target];
  for (const v of extra) if (out.length < limit && !out.includes(v)) out.push(v);
  return out;
}

/** Appends THEIRS' entries of `name` under `key` whose ids are wanted (all of them when `ids` is null) and MINE lacks. */
function appendEntries(ctx: MergeContext, key: string, name: string, ids: ReadonlySet<string> | null): void {
  const theirs = listOf(mapOf(ctx.theirs, key)[name]);
  if (theirs.length === 0) return;
  const map = mapAt(ctx.mine, key);
  const mine = listOf(map[name]);
  const have = new Set(mine.map(idOf));
  const extra = theirs.filter((e) => {
    const id = idOf(e);
    return id !== null && !have.has(id) && (ids === null || ids.has(id));
  });
  if (extra.length > 0 || !(name in map)) map[name] = [...mine, ...extra];
}

function replaceWhenTheirs(ctx: MergeContext, key: string, name: string): void {
  const theirs = mapOf(ctx.theirs, key);
  if (theirs[name] === undefined || theirs[name] === null) return;
  mapAt(ctx.mine, key)[name] = theirs[name];
}

function appendRefs(ctx: MergeContext, name: string): void {
  const theirs = listOf(mapOf(ctx.theirs, "charRefPhotos")[name]);
  if (theirs.length === 0) return;
  const map = mapAt(ctx.mine, "charRefPhotos");
  map[name] = appendMissing(listOf(map[name]), theirs, MAX_REF_PHOTOS);
}

function joinExtras(ctx: MergeContext, key: string, names: readonly string[], known: Set<string>): void {
  const extras = listOf(ctx.mine[key]).filter((n): n is string => typeof n === "string");
  let changed = false;
  for (const name of names) {
    if (known.has(name) || extras.includes(name)) continue;
    extras.push(name);
    known.add(name);
    changed = true;
  }
  if (changed || Array.isArray(ctx.mine[key])) ctx.mine[key] = extras;
}

function extrasOf(rec: Rec, key: string): string[] {
  return listOf(rec[key]).filter((n): n is string => typeof n === "string" && n !== "");
}

export function applyCharacters(ctx: MergeContext): void {
  const known = namesOnCards(ctx.mine, CHAR_CARD_FIELDS);
  const newNames: string[] = [];
  for (const item of ofKind(ctx, "char-new")) {
    const name = item.subject;
    if (!name) continue;
    mapAt(ctx.mine, "charProfiles")[name] = listOf(mapOf(ctx.theirs, "charProfiles")[name]);
    for (const key of ["charNotes", "charBios", "charColors", "charPhotos"]) replaceWhenTheirs(ctx, key, name);
    for (const key of ["charFacts", "charBackstory"]) appendEntries(ctx, key, name, null);
    appendRefs(ctx, name);
    newNames.push(name);
  }
  joinExtras(ctx, "extraChars", newNames, known);

  const entryKinds = [
    ["char-entries", "charProfiles"],
    ["char-facts", "charFacts"],
    ["char-backstory", "charBackstory"],
  ] as const;
  for (const [kind, key] of entryKinds) {
    for (const item of ofKind(ctx, kind)) if (item.subject) appendEntries(ctx, key, item.subject, affectedIds([item]));
  }
  const valueKinds = [
    ["char-bio", "charBios"],
    ["char-notes", "charNotes"],
    ["char-color", "charColors"],
    ["char-photo", "charPhotos"],
  ] as const;
  for (const [kind, key] of valueKinds) for (const item of ofKind(ctx, kind)) if (item.subject) replaceWhenTheirs(ctx, key, item.subject);
  for (const item of ofKind(ctx, "char-refs")) if (item.subject) appendRefs(ctx, item.subject);

  joinExtras(ctx, "extraChars", extrasOf(ctx.theirs, "extraChars"), known);
}

export function applyLocations(ctx: MergeContext): void {
  const known = namesOnCards(ctx.mine, LOCATION_CARD_FIELDS);
  for (const name of Object.keys(mapOf(ctx.mine, "locationProfiles"))) known.add(name);
  const theirs = mapOf(ctx.theirs, "locationProfiles");
  const newNames: string[] = [];
  for (const item of ofKind(ctx, "loc-new")) {
    const name = item.subject;
    if (!name) continue;
    if (isPlainObject(theirs[name])) mapAt(ctx.mine, "locationProfiles")[name] = theirs[name];
    newNames.push(name);
  }
  joinExtras(ctx, "extraLocations", newNames, known);

  const profiles = mapOf(ctx.mine, "locationProfiles");
  const notebookPairs = (kind: "loc-entries" | "loc-notes" | "loc-photo" | "loc-refs") =>
    ofKind(ctx, kind).flatMap((item) => {
      const name = item.subject;
      const mine = name ? profiles[name] : undefined;
      const their = name ? theirs[name] : undefined;
      return isPlainObject(mine) && isPlainObject(their) ? [{ item, name: name as string, mine, their }] : [];
    });
  for (const { item, name, mine, their } of notebookPairs("loc-entries")) {
    const ids = affectedIds([item]);
    const have = new Set(listOf(mine.entries).map(idOf));
    const extra = listOf(their.entries).filter((e) => {
      const id = idOf(e);
      return id !== null && !have.has(id) && (ids.size === 0 || ids.has(id));
    });
    profiles[name] = { ...mine, entries: [...listOf(mine.entries), ...extra] };
  }
  for (const { name, mine, their } of notebookPairs("loc-notes")) profiles[name] = { ...mine, notes: their.notes ?? "" };
  for (const { name, mine, their } of notebookPairs("loc-photo")) if (their.photo) profiles[name] = { ...mine, photo: their.photo };
  for (const { name, mine, their } of notebookPairs("loc-refs")) {
    profiles[name] = { ...mine, gallery: appendMissing(listOf(mine.gallery), listOf(their.gallery), MAX_REF_PHOTOS) };
  }

  joinExtras(ctx, "extraLocations", extrasOf(ctx.theirs, "extraLocations"), known);
}

export function applyTiers(ctx: MergeContext): void {
  const rows = ofKind(ctx, "char-tier");
  if (rows.length === 0) return;
  // A project that never placed anyone by hand takes the copy's way of placing.
  const source = isPlainObject(ctx.mine.charOrder)
    ? ctx.mine.charOrder
    : { mode: mapOf(ctx.theirs, "charOrder").mode ?? "auto", zones: {}, protagonists: [] };
  const zonesIn = mapOf(source, "zones");
  const zones: Record<string, string[]> = {};
  for (const z of ["main", "secondary", "extras"]) zones[z] = listOf(zonesIn[z]).filter((n): n is string => typeof n === "string");
  let protagonists = listOf(source.protagonists).filter((n): n is string => typeof n === "string");
  for (const row of rows) {
    const name = row.subject;
    if (!name) continue;
    const tier = tiersOf(ctx.theirs.charOrder)[name] ?? null;
    for (const z of Object.keys(zones)) zones[z] = zones[z].filter((n) => n !== name);
    protagonists = protagonists.filter((n) => n !== name);
    if (tier === "protagonist") {
      if (protagonists.length < 3) protagonists.push(name);
      else zones.main.push(name);
    } else if (tier !== null) {
      zones[tier].push(name);
    }
  }
  ctx.mine.charOrder = { ...source, zones: { ...zonesIn, ...zones }, protagonists };
}
