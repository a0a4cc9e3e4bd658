// The story objects' record in the application's feature list: the owner of
// the `objects` key and the Object Engine on the "objects" tool.

import { objectsOwner } from "..";
import { ObjectEnginePanel } from "./ObjectEnginePanel";

export const objectsFeature = {
  id: "storyObjects",
  owner: objectsOwner,
  panels: [{ id: "objects" as const, component: ObjectEnginePanel }],
} as const;
