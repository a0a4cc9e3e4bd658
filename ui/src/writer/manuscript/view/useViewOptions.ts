// The on/off choices of the Manuscript header: Focus, beat titles,
// Typewriter, story days and story time. Each button flips one.

import { useReducer } from "react";

/** The header's on/off choices. */
export interface ViewOptions {
  focus: boolean;
  beatTitles: boolean;
  typewriter: boolean;
  days: boolean;
  timeOn: boolean;
}

/** One of the header's on/off choices. */
export type ViewOption = keyof ViewOptions;

function flip(options: ViewOptions, option: ViewOption): ViewOptions {
  return { ...options, [option]: !options[option] };
}

/** The choices, from `initial` on the first render, and the function that flips one. */
export function useViewOptions(initial: () => ViewOptions) {
  return useReducer(flip, undefined, initial);
}
