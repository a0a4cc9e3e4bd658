// Picture files made into reference photos: files that are not JPEG or PNG
// are skipped, each other becomes a portrait, and those that fail are
// skipped too. When nothing comes out, the writer is told why.

import { PORTRAIT_TOO_LARGE, PORTRAIT_TYPES } from "../../portraitFromFile";
import { ONLY_JPG_PNG } from "./characterPhotos";

/** The pictures made from the files, in their order, or the message when none was. */
export async function picturesFromFiles(
  files: readonly Blob[],
  toPortrait: (file: Blob) => Promise<string>,
): Promise<{ pictures: string[]; message: string | null }> {
  const taken = files.filter((f) => PORTRAIT_TYPES.includes(f.type));
  const outcomes = await Promise.all(
    taken.map((f) =>
      toPortrait(f).then(
        (picture) => ({ picture, error: null }),
        (e: unknown) => ({ picture: null, error: e instanceof Error ? e.message : "" }),
      ),
    ),
  );
  const pictures = outcomes.flatMap((o) => (o.picture === null ? [] : [o.picture]));
  if (pictures.length > 0) return { pictures, message: null };
  // Pictures of the right kind that were all too large are told so, rather than blamed on their kind.
  const tooLarge = outcomes.length > 0 && outcomes.every((o) => o.error === PORTRAIT_TOO_LARGE);
  return { pictures, message: tooLarge ? PORTRAIT_TOO_LARGE : ONLY_JPG_PNG };
}
