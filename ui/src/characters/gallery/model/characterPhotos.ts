// One character's photos as the strip, the grid and the viewer show them:
// its reference photos first, then the Photo Cards that name it, with the
// viewer's subtitle, the question asked before a removal, and the records
// after adding or removing reference photos.

import { MAX_CHAR_REFS, type GalleryItem } from "../../model";

export const REFERENCE_LIMIT_REACHED = "A character can hold 24 reference photos. Remove one to add another.";
export const ONLY_JPG_PNG = "Only JPG and PNG files can be added.";
export const ADD_PHOTO_TITLE = "Add reference photos: casting, mood, the character at another age. JPG or PNG.";

/** One photo of a character: a reference photo (`ref`, `slot` its place in the list) or a Photo Card's picture. */
export interface CharacterPhoto {
  key: string;
  ref: boolean;
  photo: string;
  boardId: string;
  boardName: string;
  slot: number;
  stack: number | null;
  title: string;
  /** The card's gallery item, for a card photo. */
  card: GalleryItem | null;
}

/** The key of a reference photo: its place, and enough of the picture to tell two at one place apart. */
export function referenceKey(index: number, photo: string): string {
  return `ref:${index}:${photo.length}:${photo.slice(-12)}`;
}

/** The character's photos: reference photos first, then its Photo Cards in board order. */
export function photosOf(refPhotos: readonly string[], cards: readonly GalleryItem[]): CharacterPhoto[] {
  const refs = refPhotos.map((photo, i) => ({
    key: referenceKey(i, photo),
    ref: true,
    photo,
    boardId: "",
    boardName: "",
    slot: i,
    stack: null,
    title: "",
    card: null,
  }));
  const fromCards = cards.map((c) => ({ ...c, key: c.key, ref: false, card: c }));
  return [...refs, ...fromCards];
}

/** The viewer's line under the name: where the photo comes from, and its place when there are several. */
export function viewerSubtitle(p: CharacterPhoto, index: number, count: number): string {
  const from = p.ref ? "Reference" : `${p.title || "Photo card"} · ${p.boardName}`;
  return count > 1 ? `${from} · ${index + 1} of ${count}` : from;
}

/** The question asked before a photo is removed. */
export function removalQuestion(p: CharacterPhoto, name: string, isMain: boolean): string {
  const base = p.ref
    ? "Remove this reference photo? It isn't on any card, so it can't be brought back."
    : `Remove this photo? It will also be deleted from its photo card${p.title ? ` “${p.title}”` : ""} on ${p.boardName}.`;
  return isMain ? `${base} It is ${name}'s main photo too, so that will be cleared.` : base;
}

/** The reference photos with new pictures appended, cut to the limit, and the message when the cut took any. */
export function withAddedReferences(before: readonly string[], added: readonly string[]): { photos: string[]; message: string | null } {
  const photos = [...before, ...added].slice(0, MAX_CHAR_REFS);
  if (photos.length === before.length + added.length) return { photos, message: null };
  const k = Math.max(0, MAX_CHAR_REFS - before.length);
  return { photos, message: `A character can hold 24 reference photos, so only the first ${k} were added.` };
}

/** Every character's reference photos with one taken out; the name goes when none is left. */
export function withoutReference(refPhotos: Readonly<Record<string, string[]>>, name: string, index: number): Record<string, string[]> {
  const list = (refPhotos[name] ?? []).filter((_, i) => i !== index);
  const out = { ...refPhotos };
  if (list.length > 0) out[name] = list;
  else delete out[name];
  return out;
}

/** The main photos with every one that is this picture cleared; the same map when none is. */
export function withoutMainPhoto(charPhotos: Readonly<Record<string, string>>, photo: string): Readonly<Record<string, string>> {
  if (!Object.values(charPhotos).includes(photo)) return charPhotos;
  return Object.fromEntries(Object.entries(charPhotos).filter(([, p]) => p !== photo));
}
