// The character and location rows of the change list: new names, new
// entries, changed bios and notes, colours, photos and tiers.

import { get, sentSame, type ChangeRows, type Sides } from "./changeRows";
import type { Fingerprint } from "./fingerprint";
import { AUTOMATIC_TIER, TIER_LABEL, counted } from "./mergeTexts";

function newIds(theirs: readonly string[] | undefined, base: readonly string[] | undefined, sent: readonly string[] | undefined): string[] {
  const known = new Set(base ?? []);
  // An entry that was sent and is gone here was removed here: it is not new.
  const sentIds = new Set(sent ?? []);
  return (theirs ?? []).filter((id) => !known.has(id) && !sentIds.has(id));
}

function sameIds(a: readonly string[] | undefined, b: readonly string[] | undefined): boolean {
  const x = [...(a ?? [])].sort();
  const y = [...(b ?? [])].sort();
  return x.length === y.length && x.every((v, i) => v === y[i]);
}

/** True when the name was sent with what THEIRS still holds for it, so it was removed here since. */
function charSentAsIs(sides: Sides, name: string): boolean {
  const { sent, t } = sides;
  if (sent === null || !sent.charKeys.includes(name)) return false;
  return (
    sameIds(get(sent.charEntryIds, name), get(t.charEntryIds, name)) &&
    get(sent.charBioHashes, name) === get(t.charBioHashes, name) &&
    get(sent.charNoteHashes, name) === get(t.charNoteHashes, name)
  );
}

function locationSentAsIs(sides: Sides, name: string): boolean {
  const { sent, t } = sides;
  if (sent === null || !sent.locationKeys.includes(name)) return false;
  return (
    sameIds(get(sent.locationEntryIds, name), get(t.locationEntryIds, name)) &&
    get(sent.locationNoteHashes, name) === get(t.locationNoteHashes, name)
  );
}

function newNames(
  sides: Sides,
  keys: (f: Fingerprint) => string[],
  extras: (f: Fingerprint) => string[],
  sentAsIs: (name: string) => boolean,
): string[] {
  const { t, base, sent } = sides;
  const baseKeys = new Set(keys(base));
  const baseAll = new Set([...baseKeys, ...extras(base)]);
  const out: string[] = [];
  const seen = new Set<string>();
  for (const name of keys(t)) {
    if (baseKeys.has(name) || seen.has(name) || sentAsIs(name)) continue;
    seen.add(name);
    out.push(name);
  }
  const sentExtras = new Set(sent === null ? [] : extras(sent));
  for (const name of extras(t)) {
    if (baseAll.has(name) || seen.has(name) || sentExtras.has(name)) continue;
    seen.add(name);
    out.push(name);
  }
  return out;
}

function photoAdded(sides: Sides, pick: (f: Fingerprint) => Record<string, boolean>, name: string): boolean {
  return get(pick(sides.base), name) !== true && get(pick(sides.t), name) === true && !sentSame(sides, pick, name, true);
}

function refsAdded(sides: Sides, pick: (f: Fingerprint) => Record<string, number>, name: string): number {
  const theirs = get(pick(sides.t), name) ?? 0;
  const n = theirs - (get(pick(sides.base), name) ?? 0);
  return n > 0 && !sentSame(sides, pick, name, theirs) ? n : 0;
}

function changed(sides: Sides, pick: (f: Fingerprint) => Record<string, string>, name: string): boolean {
  const theirs = get(pick(sides.t), name);
  return theirs !== get(pick(sides.base), name) && !sentSame(sides, pick, name, theirs);
}

/** Rows 1 to 3: new characters, what changed in the ones both sides have, and tiers. */
export function characterRows(sides: Sides, rows: ChangeRows): void {
  const { t, base } = sides;
  for (const name of newNames(
    sides,
    (f) => f.charKeys,
    (f) => f.extraCharKeys,
    (n) => charSentAsIs(sides, n),
  )) {
    rows.add("char-new", `New character: ${name}`, { subject: name, affected: [name] });
  }
  const theirKeys = new Set(t.charKeys);
  for (const name of base.charKeys) {
    if (!theirKeys.has(name)) continue;
    const subject = { subject: name };
    const entries = newIds(get(t.charEntryIds, name), get(base.charEntryIds, name), get(sides.sent?.charEntryIds, name));
    if (entries.length > 0) {
      rows.add("char-entries", `${name}: ${counted(entries.length, "new motivation entry", "new motivation entries")}`, {
        ...subject,
        affected: entries,
      });
    }
    if (changed(sides, (f) => f.charBioHashes, name)) rows.add("char-bio", `${name}: bio changed`, subject);
    const facts = newIds(get(t.charFactIds, name), get(base.charFactIds, name), get(sides.sent?.charFactIds, name));
    if (facts.length > 0) rows.add("char-facts", `${name}: ${counted(facts.length, "new fact")}`, { ...subject, affected: facts });
    const back = newIds(get(t.charBackstoryIds, name), get(base.charBackstoryIds, name), get(sides.sent?.charBackstoryIds, name));
    if (back.length > 0) {
      rows.add("char-backstory", `${name}: ${counted(back.length, "new backstory entry", "new backstory entries")}`, {
        ...subject,
        affected: back,
      });
    }
    if (changed(sides, (f) => f.charNoteHashes, name)) rows.add("char-notes", `${name}: notes changed`, subject);
    const colour = get(t.charColorValues, name);
    if (
      typeof colour === "string" &&
      colour !== get(base.charColorValues, name) &&
      !sentSame<unknown>(sides, (f) => f.charColorValues, name, colour)
    ) {
      rows.add("char-color", `${name}: color changed`, { ...subject, detail: colour });
    }
    if (photoAdded(sides, (f) => f.charPhotoPresent, name)) rows.add("char-photo", `${name}: photo added`, subject);
    const refs = refsAdded(sides, (f) => f.charRefCounts, name);
    if (refs > 0) rows.add("char-refs", `${name}: ${counted(refs, "reference photo")} added`, subject);
  }
  const tierNames = [...new Set([...Object.keys(base.charTierValues), ...Object.keys(t.charTierValues)])].sort();
  for (const name of tierNames) {
    const theirs = get(t.charTierValues, name);
    if (theirs === get(base.charTierValues, name)) continue;
    // An automatic placement there and a tier set here since sending is this side's own edit.
    if (sides.sent !== null && get(sides.sent.charTierValues, name) === theirs) continue;
    rows.add("char-tier", `${name}: tier changed`, { subject: name, detail: theirs ? TIER_LABEL[theirs] : AUTOMATIC_TIER });
  }
}

/** Rows 4 and 5: new locations and what changed in the ones both sides have. */
export function locationRows(sides: Sides, rows: ChangeRows): void {
  const { t, base } = sides;
  for (const name of newNames(
    sides,
    (f) => f.locationKeys,
    (f) => f.extraLocationKeys,
    (n) => locationSentAsIs(sides, n),
  )) {
    rows.add("loc-new", `New location: ${name}`, { subject: name, affected: [name] });
  }
  const theirKeys = new Set(t.locationKeys);
  for (const name of base.locationKeys) {
    if (!theirKeys.has(name)) continue;
    const subject = { subject: name };
    const entries = newIds(get(t.locationEntryIds, name), get(base.locationEntryIds, name), get(sides.sent?.locationEntryIds, name));
    if (entries.length > 0) {
      rows.add("loc-entries", `${name}: ${counted(entries.length, "new location entry", "new location entries")}`, {
        ...subject,
        affected: entries,
      });
    }
    if (changed(sides, (f) => f.locationNoteHashes, name)) rows.add("loc-notes", `${name}: location notes changed`, subject);
    if (photoAdded(sides, (f) => f.locationPhotoPresent, name)) rows.add("loc-photo", `${name}: location photo added`, subject);
    const refs = refsAdded(sides, (f) => f.locationRefCounts, name);
    if (refs > 0) rows.add("loc-refs", `${name}: ${counted(refs, "reference photo")} added`, subject);
  }
}
