// The texts of the strip's controls and their hover help.

import type { Sense } from "../../../schedule";

/** The three lines' names and what each shows. */
export const LINE_HELP = {
  S: {
    letter: "S",
    name: "Speed",
    text: "How fast your story moves in each scene. On a scene card it's the blue column of dots: the more dots, the faster the scene.",
  },
  W: {
    letter: "D",
    name: "Demand",
    text: "How much each scene asks your reader to keep track of. On a scene card it's the orange column of dots: the more dots, the more there is to hold on to.",
  },
  T: {
    letter: "T",
    name: "Tension",
    text: "How much pressure your reader feels in each scene. On a scene card it's the red column of dots: the more dots, the higher the tension.",
  },
} as const;

/** A line's hover body: what it shows, then what a click does. */
export function lineHelp(text: string, shown: boolean): string {
  return `${text} Click to ${shown ? "hide" : "show"} this line.`;
}

export const HEATMAP_HELP = {
  off: "Swap the lines for colour blocks: one row each for Speed, Demand and Tension. The stronger the colour, the stronger that scene. It makes long stretches of the same thing easy to spot.",
  on: "You're seeing Speed, Demand and Tension as colour blocks. Click to go back to the lines.",
};

export const SENSE_HELP: Readonly<Record<Sense, { name: string; what: string }>> = {
  sight: { name: "Sight", what: "what your characters see" },
  sound: { name: "Sound", what: "what they hear" },
  smell: { name: "Smell", what: "what they smell" },
  taste: { name: "Taste", what: "what they taste" },
  touch: { name: "Touch", what: "what they feel by touch" },
};

/** A sense toggle's hover body. */
export function senseHelp(sense: Sense, shown: boolean): string {
  return `Shows how much each scene describes ${SENSE_HELP[sense].what}, based on the words you’ve written. Click to ${shown ? "hide" : "show"} this line.`;
}

export const MODE_HELP = {
  goals: { title: "Goals", body: "Solid lines: what each card plans. Click Measured to check your writing against them." },
  measured: {
    title: "Measured",
    body: "Dashed line: what your writing does. Hatching: how far it is from the card. Tension isn’t measured.",
  },
};

export const TRACK_HELP = {
  prev: { title: "Previous track", body: "See the waveform for the previous storyline on this board, on its own." },
  next: { title: "Next track", body: "See the waveform for the next storyline on this board, on its own." },
};

export const CONNECTIONS_HELP =
  "Which connections are in play in each scene: the clashes, complements, mirrors and triggers between the characters on it. Hover a scene to see them.";
export const DIALOGUE_HELP =
  "How much dialogue is in each scene? The speech bubble’s percentage lets you know along with who is speaking. Works with novels, screenplays and plays.";
