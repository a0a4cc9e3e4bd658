// Small books and covers for the EPUB tests.

import { strFromU8, unzipSync } from "fflate";
import { emptyCompileMeta, type CompileMeta } from "../compile/compileMeta";
import type { CompileInput } from "../compile/compileInput";
import type { Beat } from "../compile/compileOrder";

/** A 1 × 1 JPEG and PNG, and a GIF that is not a cover, as data URLs. */
export const JPEG_COVER =
  "data:image/jpeg;base64,/9j/4AAQSkZJRgABAQEASABIAAD/2wBDAP//////////////////////////////////////////////////////////////////////////////////////wgALCAABAAEBAREA/8QAFBABAAAAAAAAAAAAAAAAAAAAAP/aAAgBAQABPxA=";
export const PNG_COVER =
  "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==";
export const GIF_COVER = "data:image/gif;base64,R0lGODlhAQABAAAAACw=";

export function beat(slotIdx: number, html: string, extra: Partial<Beat> = {}): Beat {
  return { slotIdx, stackIdx: null, title: `Scene ${slotIdx + 1}`, html, isResearch: false, words: 2, ...extra };
}

export function bookInput(over: Partial<CompileInput> = {}, meta: Partial<CompileMeta> = {}): CompileInput {
  return {
    title: "The Glass Room",
    meta: { ...emptyCompileMeta(), author: "Ann Lee", ...meta },
    writingStyle: "book",
    chapters: [
      { name: "Arrival", beats: [beat(0, "<p>First <b>bold</b> words.</p><p>Then more.</p>"), beat(1, "<p>Second scene.</p>")] },
      { name: "Departure", beats: [beat(2, "<p>Last scene.</p>")] },
    ],
    watermark: null,
    ...over,
  };
}

/** The entries of an EPUB as text (pictures as Latin-1), in the order they are stored. */
export function entries(bytes: Uint8Array): Record<string, string> {
  const files = unzipSync(bytes);
  return Object.fromEntries(Object.entries(files).map(([name, data]) => [name, strFromU8(data, /\.(jpg|png)$/.test(name))]));
}
