// The name Save As offers: the first board's name, without the characters a
// file name cannot carry.

import type { Board } from "../../../planner/model";

const FALLBACK = "My Story";

/** The suggested project name: the first board's name cleaned, else "My Story". */
export function suggestedProjectName(boards: readonly Pick<Board, "name">[]): string {
  const raw = typeof boards[0]?.name === "string" ? boards[0].name : "";
  const clean = raw.replace(/[/\\:*?"<>|]/g, "").trim();
  return clean === "" ? FALLBACK : clean;
}

/** The suggested file name: the project name plus ".qlmr". */
export function suggestedFileName(boards: readonly Pick<Board, "name">[]): string {
  return `${suggestedProjectName(boards)}.qlmr`;
}

/** A file name without a final ".qlmr" (any case). */
export function withoutQlmr(name: string): string {
  return name.replace(/\.qlmr$/i, "");
}
