// Pictures for an object from files the writer chose: JPEG and PNG only,
// each through the character photo reader (6 MB, 512 px, WebP), reference
// photos up to the object's limit, with what to tell the writer.

import { PORTRAIT_TYPES, portraitFromFile, uploadFailureText } from "../../characters";
import { MAX_REF_PHOTOS } from "./model";

export const OBJECT_PHOTO_TYPES_ONLY = "Only JPG and PNG files can be added.";

/** The message when more reference photos were chosen than fit. */
export function refPhotoLimitText(room: number): string {
  return `An object can hold ${MAX_REF_PHOTOS} reference photos, so only the first ${room} were added.`;
}

export interface PhotoIntake {
  photos: string[];
  /** What to tell the writer, or null. */
  message: string | null;
}

type Reader = (file: File) => Promise<string>;

/**
 * The pictures of the chosen files. `existing` reference photos already
 * held limit how many more are taken; a main photo takes one file.
 */
export async function photosFromFiles(
  files: readonly File[],
  target: "main" | "ref",
  existing = 0,
  read: Reader = portraitFromFile,
): Promise<PhotoIntake> {
  const taken = files.filter((f) => PORTRAIT_TYPES.includes(f.type));
  if (taken.length === 0) return { photos: [], message: files.length > 0 ? OBJECT_PHOTO_TYPES_ONLY : null };
  const room = target === "main" ? 1 : Math.max(0, MAX_REF_PHOTOS - existing);
  const chosen = taken.slice(0, room);
  let message = target === "ref" && taken.length > room ? refPhotoLimitText(room) : null;
  const photos: string[] = [];
  for (const file of chosen) {
    try {
      photos.push(await read(file));
    } catch (e) {
      message = uploadFailureText(e);
    }
  }
  return { photos, message };
}
