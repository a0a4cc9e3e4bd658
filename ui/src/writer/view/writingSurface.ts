// The page colour of the Beat Writer and the status line's word count.

import { isSpaceCode } from "../../kit/spaces";

/** The editor's page colours. */
export type WritingSurface = "auto" | "light" | "dark" | "sepia" | "warm";

/** The label of each page colour ("auto" shows as the page it stands for). */
export const SURFACE_LABEL: Readonly<Record<Exclude<WritingSurface, "auto">, string>> = {
  light: "Light",
  dark: "Dark",
  sepia: "Sepia",
  warm: "Warm",
};

/** The editor's first page colour from the appearance setting: "light" is automatic, "paper" is light. */
export function surfaceFromSetting(setting: string | null | undefined): WritingSurface {
  if (setting === "light" || setting === undefined || setting === null) return "auto";
  if (setting === "paper") return "light";
  return setting === "dark" || setting === "sepia" || setting === "warm" ? setting : "auto";
}

/** The page colour a surface shows: "auto" is light, or warm under the dark application theme. */
export function shownSurface(surface: WritingSurface, obsidian: boolean): Exclude<WritingSurface, "auto"> {
  if (surface === "auto") return obsidian ? "warm" : "light";
  return surface;
}

/** The page colour after a click on the surface button. */
export function nextSurface(surface: WritingSurface, obsidian: boolean): Exclude<WritingSurface, "auto"> {
  const cycle: Exclude<WritingSurface, "auto">[] = obsidian ? ["warm", "dark", "sepia", "light"] : ["light", "dark", "sepia"];
  const at = cycle.indexOf(shownSurface(surface, obsidian));
  return cycle[(at + 1) % cycle.length];
}

/** The surface button's title. */
export function surfaceButtonTitle(surface: WritingSurface, obsidian: boolean): string {
  return `Page: ${SURFACE_LABEL[shownSurface(surface, obsidian)]}. Click for ${SURFACE_LABEL[nextSurface(surface, obsidian)]}.`;
}

/** The number of white-space-separated pieces of a text. */
export function countWords(text: string): number {
  let n = 0;
  let inWord = false;
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    if (isSpaceCode(c)) inWord = false;
    else if (!inWord) {
      inWord = true;
      n++;
    }
  }
  return n;
}

/** The status line's count: "<n> word(s) in note" and, from 100 words, the reading time. */
export function wordStatus(words: number): { count: string; reading: string | null } {
  const count = `${words.toLocaleString("en-US")} ${words === 1 ? "word" : "words"} in note`;
  if (words < 100) return { count, reading: null };
  const minutes = Math.ceil(words / 200);
  return { count, reading: minutes === 1 ? "~1 min read" : `~${minutes} min read` };
}
