// The record of one Story Example: a whole project in the shape the project
// file stores it, with the title it is opened by and where it is catalogued.

import type { Board } from "../../planner/model";

/** Where an example sits on the shelf. */
export type ExampleMedium = "Books" | "Theatre" | "Movies";

/** One example project. Story data travels under its project keys in `values`. */
export interface StoryExample {
  /** The key an example is opened by. */
  title: string;
  medium: ExampleMedium;
  description: string;
  /** True: left out of the catalogue. */
  hidden?: boolean;
  /** The boards, the first the one it opens on. */
  planners: Board[];
  /** Project keys (characters, places, arcs, saved views …) handed to their owners on opening. */
  values: Record<string, unknown>;
}

/** The folder under which the examples' pictures are served. */
export const EXAMPLE_PICTURES = "/demo story images/";

/** The address of an example picture, with the folder's space encoded. */
export function examplePicture(path: string): string {
  return encodeURI(`${EXAMPLE_PICTURES}${path}`);
}

/** The parts a new project is made of, copied so that editing the open example never changes the record. */
export function exampleProject(example: StoryExample): { boards: StoryExample["planners"]; values: Record<string, unknown> } {
  return { boards: structuredClone(example.planners), values: structuredClone(example.values) };
}
