// The feature editor in the application's feature list: it hands itself to
// the Location Map through the map's feature-editor hook.

import type { ReactNode } from "react";
import { FeatureEditorContext } from "../../map/view";
import { FeatureEditor } from "./FeatureEditor";
import { registerPainters } from "../../pictures/painters/paintedKinds";

// The editor offers and draws every kind that has a painter.
registerPainters();

function FeatureEditorProvider({ children }: { children: ReactNode }) {
  return <FeatureEditorContext.Provider value={FeatureEditor}>{children}</FeatureEditorContext.Provider>;
}

export const featureEditorFeature = {
  id: "featureEditor",
  providers: [FeatureEditorProvider],
} as const;
