// Every example record, built and checked. Loaded as its own chunk the first
// time an example or the catalogue is wanted, so start-up does not carry it.

import type { StoryExample } from "../model/storyExample";
import { glassKeyStory } from "./glassKey";
import { hamletStory } from "./hamlet";
import { draculaStory } from "./dracula";
import { holmesStory } from "./holmes";
import { ozStory } from "./oz";
import { prideAndPrejudiceStory } from "./pride";

/** Builds the examples; a build step's error stops it, so inconsistent data cannot ship. */
export function buildStoryExamples(): StoryExample[] {
  return [hamletStory(), ozStory(), holmesStory(), draculaStory(), prideAndPrejudiceStory(), glassKeyStory()];
}
