// Edits of one location's notebook as plain functions: entries added and
// removed, reference photos added and removed, and the main photo.

import { newEntryId } from "../../../characters";
import { ENTRY_FIELDS, addToGallery, newLocationProfile, type EntryField, type LocationEntry, type LocationProfile } from "../../model";

/** The notebook of a location, or a fresh one. */
export function profileOf(profiles: Readonly<Record<string, LocationProfile>>, name: string): LocationProfile {
  return Object.prototype.hasOwnProperty.call(profiles, name) ? profiles[name] : newLocationProfile();
}

/** The notebook with a new entry; unchanged when the text is blank. */
export function withNewEntry(p: LocationProfile, field: EntryField, text: string, id = newEntryId()): LocationProfile {
  const clean = text.trim();
  if (clean === "") return p;
  const entry: LocationEntry = { id, field, text: clean, sceneRefs: [], sceneRefStacks: [], sceneRefUids: [], sceneRefBoardIds: [] };
  return { ...p, entries: [...p.entries, entry] };
}

/** The notebook with one entry replaced by id. */
export function withEntry(p: LocationProfile, next: LocationEntry): LocationProfile {
  return { ...p, entries: p.entries.map((e) => (e.id === next.id ? next : e)) };
}

export function withoutEntry(p: LocationProfile, id: string): LocationProfile {
  return { ...p, entries: p.entries.filter((e) => e.id !== id) };
}

/** The entries grouped by field in the order of the field table; empty fields are left out. */
export function entriesByField(entries: readonly LocationEntry[]): { field: (typeof ENTRY_FIELDS)[number]; entries: LocationEntry[] }[] {
  return ENTRY_FIELDS.map((field) => ({ field, entries: entries.filter((e) => e.field === field.id) })).filter((g) => g.entries.length > 0);
}

/** The notebook with reference photos appended up to the limit, and what to say when some were left out. */
export function withReferencePhotos(p: LocationProfile, added: readonly string[]): { profile: LocationProfile; message: string | null } {
  const { gallery, message } = addToGallery(p.gallery ?? [], added);
  return { profile: added.length > 0 ? { ...p, gallery } : p, message };
}

/** The notebook without one reference photo; the main photo goes too when it was the same picture. */
export function withoutReferencePhoto(p: LocationProfile, index: number): LocationProfile {
  const gallery = p.gallery ?? [];
  const photo = gallery[index];
  if (photo === undefined) return p;
  return { ...p, gallery: gallery.filter((_, i) => i !== index), photo: p.photo === photo ? null : p.photo };
}

export function withMainPhoto(p: LocationProfile, photo: string | null): LocationProfile {
  return { ...p, photo };
}
