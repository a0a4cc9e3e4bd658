// Where the Location Map finds the feature editor: a screen of its own that
// fills this hook, so "+ Feature", a click on a route, "From the library" and
// "Change" appear only once an editor is there.

import { createContext, useContext, type ComponentType } from "react";
import type { Feature, Frame, StepSpan } from "../../model";
import type { PictureLook } from "../../pictures";

export interface FeatureEditorResult {
  id: string | null;
  look: PictureLook;
  snap: string | null;
  frame: Frame | null;
  at: number | null;
  past: string | null;
  passM: number | null;
  heldHours: number | null;
  when: StepSpan | null;
}

export interface FeatureEditorProps {
  from: string;
  /** The other place of the route; none for a place's own picture. */
  to?: string | null;
  feature?: Pick<Feature, "id" | "look" | "at" | "past" | "passM" | "heldHours" | "when"> | null;
  /** A place's current look, in place mode. */
  look?: PictureLook | null;
  routeKm?: number | null;
  mode?: string | null;
  space: boolean;
  chapters?: readonly string[] | null;
  onCancel(): void;
  onDone(result: FeatureEditorResult): void;
}

export const FeatureEditorContext = createContext<ComponentType<FeatureEditorProps> | null>(null);

/** The editor registered with the map, or null when there is none. */
export function useFeatureEditor(): ComponentType<FeatureEditorProps> | null {
  return useContext(FeatureEditorContext);
}
