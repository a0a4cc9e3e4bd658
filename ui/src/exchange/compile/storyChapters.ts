// The chapters a writer sets: research beats left out, and with them any
// chapter that held nothing else.

import type { Chapter } from "./compileOrder";

/** The chapters without their research beats, empty ones dropped. */
export function storyChapters(chapters: readonly Chapter[]): Chapter[] {
  return chapters.map((c) => ({ name: c.name, beats: c.beats.filter((b) => !b.isResearch) })).filter((c) => c.beats.length > 0);
}
