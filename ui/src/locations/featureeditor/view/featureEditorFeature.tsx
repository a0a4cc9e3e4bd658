// The feature editor in the application's feature list: it hands itself to
// the Location Map through the map's feature-editor hook.

import { useEffect, useState, type ReactNode } from "react";
import { FeatureEditorContext, type FeatureEditorProps } from "../../map/view";
import { paintersReady, setPainterLoader } from "../../pictures/compose";
import { FeatureEditor } from "./FeatureEditor";

// The editor offers and draws every kind that has a painter. The painters are
// a chunk of their own, brought in by the first picture or editor asked for.
setPainterLoader(() => import("../../pictures/painters/paintedKinds").then((m) => m.registerPainters()));

/** The editor once the painters are in; it opens without them if they cannot be loaded (only the writer's own picture). */
function FeatureEditorWhenPainted(props: FeatureEditorProps) {
  const [ready, setReady] = useState(false);
  useEffect(() => {
    let live = true;
    paintersReady()
      .catch((err: unknown) => console.error("World-feature painters not loaded:", err))
      .finally(() => live && setReady(true));
    return () => {
      live = false;
    };
  }, []);
  return ready ? <FeatureEditor {...props} /> : null;
}

function FeatureEditorProvider({ children }: { children: ReactNode }) {
  return <FeatureEditorContext.Provider value={FeatureEditorWhenPainted}>{children}</FeatureEditorContext.Provider>;
}

export const featureEditorFeature = {
  id: "featureEditor",
  providers: [FeatureEditorProvider],
} as const;
