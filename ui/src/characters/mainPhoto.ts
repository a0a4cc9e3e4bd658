// A character's new main photo from a file, as every screen takes one: JPEG
// or PNG only, through the portrait step, and what a refusal or a failure
// says to the writer.

import { PORTRAIT_TYPES, portraitFromFile } from "./portraitFromFile";

export const PHOTO_TYPES_ONLY = "Only JPG and PNG files are allowed.";
export const UPLOAD_FAILED = "Upload failed.";
// The portrait helper's short codes name a step, not a sentence a writer can read.
const STEP_CODES: ReadonlySet<string> = new Set(["load", "canvas"]);

/** The refusal of a file's type, or null when it is taken. */
export function photoTypeRefusal(type: string): string | null {
  return PORTRAIT_TYPES.includes(type) ? null : PHOTO_TYPES_ONLY;
}

/** The sentence of a failed upload: the error's own sentence, else "Upload failed.". */
export function uploadFailureText(error: unknown): string {
  const message = error instanceof Error ? error.message.trim() : "";
  return message === "" || STEP_CODES.has(message) ? UPLOAD_FAILED : message;
}

/** The picture a file makes, or what to tell the writer when it makes none. */
export async function mainPhotoFromFile(file: File): Promise<{ photo: string } | { problem: string }> {
  const refused = photoTypeRefusal(file.type);
  if (refused) return { problem: refused };
  try {
    return { photo: await portraitFromFile(file) };
  } catch (e) {
    return { problem: uploadFailureText(e) };
  }
}
