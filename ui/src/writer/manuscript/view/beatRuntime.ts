// The record the Manuscript view keeps of each mounted beat editor, which
// its commits, mode switch, find and page breaks all read.

import type { WritingStyle } from "../../model/writingStyleCss";

/** One mounted beat editor: its element, its pending commit and where its note lives. */
export interface BeatRuntime {
  beatId: string;
  hadId: boolean;
  el: HTMLElement | null;
  timer: ReturnType<typeof setTimeout> | null;
  slot: number;
  stack: number | null;
  style: WritingStyle;
}
