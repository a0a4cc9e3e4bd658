// The examples' part of the application: the menu's Story Examples items.

import { requestStoryExample } from "./model/exampleRequests";

export const storyExamplesFeature = {
  id: "story-examples",
  menu: { demo: (title: string) => requestStoryExample(title) },
};
