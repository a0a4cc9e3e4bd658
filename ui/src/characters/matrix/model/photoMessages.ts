// What a column photo upload says when it is refused or fails.

import { PORTRAIT_TOO_LARGE, PORTRAIT_TYPES } from "../../portraitFromFile";

export const PHOTO_TYPE_REFUSED = "Only JPG and PNG files are allowed.";
export const PHOTO_FAILED = "Upload failed.";

/** The refusal of a file's type, or null when it is taken. */
export function photoTypeRefusal(type: string): string | null {
  return PORTRAIT_TYPES.includes(type) ? null : PHOTO_TYPE_REFUSED;
}

/** The message of a failed portrait: the size limit says so, anything else is a plain failure. */
export function photoFailure(error: unknown): string {
  return error instanceof Error && error.message === PORTRAIT_TOO_LARGE ? PORTRAIT_TOO_LARGE : PHOTO_FAILED;
}
