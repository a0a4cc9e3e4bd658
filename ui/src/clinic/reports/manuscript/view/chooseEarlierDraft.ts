// Reading the earlier draft the writer chooses: its size first, and nothing
// read when it is above the cap; the text is only read, never kept as a file.

import { IS_DESKTOP, hostFileSizeBytes, hostPickCompareFile, hostReadFileAtPath } from "../../../../bridge";
import { MAX_COMPARE_BYTES, NOT_A_PROJECT, TOO_LARGE_TO_COMPARE } from "../model";

export type ChosenDraft = { kind: "text"; name: string; text: string } | { kind: "refused"; message: string } | { kind: "cancelled" };

/** The desktop's chooser: the path, its size, then its text. */
export async function chooseDraftOnDesktop(): Promise<ChosenDraft> {
  const path = await hostPickCompareFile();
  if (!path) return { kind: "cancelled" };
  const size = await hostFileSizeBytes(path);
  if (size === null) return { kind: "refused", message: NOT_A_PROJECT };
  if (size > MAX_COMPARE_BYTES) return { kind: "refused", message: TOO_LARGE_TO_COMPARE };
  const file = await hostReadFileAtPath(path);
  return file ? { kind: "text", name: file.name, text: file.content } : { kind: "refused", message: NOT_A_PROJECT };
}

/** A file from the page's own chooser, read only when it is small enough. */
export async function readChosenFile(file: File): Promise<ChosenDraft> {
  if (file.size > MAX_COMPARE_BYTES) return { kind: "refused", message: TOO_LARGE_TO_COMPARE };
  try {
    return { kind: "text", name: file.name, text: await file.text() };
  } catch {
    return { kind: "refused", message: NOT_A_PROJECT };
  }
}

export const CHOOSES_ON_DESKTOP = IS_DESKTOP;
