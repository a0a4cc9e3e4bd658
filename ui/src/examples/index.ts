// Story Examples: finished example projects that open without a file, the
// Welcome screen's catalogue of them, and the request that opens one.

export type { StoryExample, ExampleMedium } from "./model/storyExample";
export { EXAMPLE_PICTURES, examplePicture, exampleProject } from "./model/storyExample";
export type { StoryExampleCard } from "./model/catalogue";
export { countLabel, exampleCounts, shownCatalogue } from "./model/catalogue";
export { STORY_EXAMPLE_CARDS } from "./model/exampleCards";
export { loadStoryExamples, findStoryExample } from "./loadStoryExamples";
export { onStoryExampleRequest, requestStoryExample } from "./model/exampleRequests";
export { ExampleBuildError } from "./model/buildSteps";

/** The examples' part of the application: File ▸ Story Examples. */
export { storyExamplesFeature } from "./storyExamplesFeature";
