// The timeline in the shape the Character Map follows.

import type { StoryTimeline } from "./storyTimeline";

/** One step as the map reads it. */
export interface MapStep {
  label: string;
  chars: readonly string[];
  title: string;
  synopsis: string;
}

/** The map's unit and steps. */
export interface MapSteps {
  unit: "chapter" | "scene";
  steps: MapStep[];
}

/** "chapter" for a chapter timeline, else "scene". */
export function unitOf(t: StoryTimeline): "chapter" | "scene" {
  return t.kind === "chapters" ? "chapter" : "scene";
}

/** The timeline's steps for the map. */
export function mapStepsOf(t: StoryTimeline): MapSteps {
  return { unit: unitOf(t), steps: t.steps.map((s) => ({ label: s.label, chars: s.chars, title: s.title, synopsis: s.synopsis })) };
}
