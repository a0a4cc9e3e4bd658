// The track layout as saved views read and set it, apart from how the page
// stores it: per track its key, its title, its own card height (null when it
// follows the master height) and whether it is hidden.

import type { CardHeight } from "../../model";

export interface TrackLayout {
  /** The track's key on its board (the title's slot, -1 for the untitled first track). */
  readonly key: number;
  /** The title a view knows it by ("Main Track" for the untitled first track). */
  readonly title: string;
  readonly height: CardHeight | null;
  readonly hidden: boolean;
}

/** The layout of the active board: its tracks and the master card height. */
export interface BoardLayout {
  readonly tracks: readonly TrackLayout[];
  readonly master: CardHeight;
}

/** Where the page keeps the layout: read now, and set every track's height and hidden flag in one step. */
export interface TrackLayoutPort {
  read(): BoardLayout | null;
  write(tracks: readonly TrackLayout[]): void;
}
