// The examples' data is a chunk of its own, read the first time it is wanted.

import type { StoryExample } from "./model/storyExample";

let loading: Promise<readonly StoryExample[]> | null = null;

/** The built examples; the chunk is fetched and built once. */
export function loadStoryExamples(): Promise<readonly StoryExample[]> {
  loading ??= import("./data/buildStoryExamples").then((m) => m.buildStoryExamples());
  return loading;
}

/** The example titled `title`, or null when none is. */
export async function findStoryExample(title: string): Promise<StoryExample | null> {
  return (await loadStoryExamples()).find((e) => e.title === title) ?? null;
}
