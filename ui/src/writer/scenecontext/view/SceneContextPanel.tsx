// The Scene Context panel: Scene Goals, the scene's story questions, plants
// and story objects, the characters' motivations, facts and backstory in
// this scene, and how they see each other. Each section folds on its own.
// The Beat Writer shows it beside the page; the Manuscript shows it for the
// beat being read.

import type { ReactNode } from "react";
import { SceneEntries } from "./SceneEntries";
import { SceneGoals } from "./SceneGoals";
import { SeenBetween } from "./SeenBetween";
import { SceneObjects } from "./SceneObjects";
import { useProseObjects } from "../../objects/view";
import { ScenePlants, SceneQuestions, useSceneArcs, type SceneArcsRequest } from "./SceneArcs";
import { useSceneContext, type SceneContextRequest } from "./useSceneContext";
import "./sceneContext.css";

/** Props of `SceneContextPanel`. */
export interface SceneContextPanelProps {
  request: SceneContextRequest & SceneArcsRequest;
  /** Draws the panel's own title with a close button (the Manuscript's panel has a title of its own). */
  onClose?: () => void;
}

function Fold({ title, children }: { title: string; children: ReactNode }) {
  return (
    <details className="qm-scx-section" open>
      <summary className="qm-scx-summary">{title}</summary>
      {children}
    </details>
  );
}

export function SceneContextPanel({ request, onClose }: SceneContextPanelProps) {
  const context = useSceneContext(request);
  const chars = request.chars ?? [];
  const arcs = useSceneArcs(request);
  const objects = useProseObjects().host;
  return (
    <div className="qm-scx" aria-label="Scene Context" role="region">
      {onClose ? (
        <div className="qm-scx-head">
          <span className="qm-scx-title">Scene Context</span>
          <button type="button" className="qm-scx-close" title="Close Scene Context" aria-label="Close Scene Context" onClick={onClose}>
            ×
          </button>
        </div>
      ) : null}
      <Fold title="Scene Goals">
        <SceneGoals purpose={context.purpose} onChange={request.onPurposeChange ? context.changePurpose : undefined} />
      </Fold>
      {request.sceneArcs ? (
        <>
          <Fold title="Story Questions">
            <SceneQuestions request={request} lists={arcs} />
          </Fold>
          <Fold title="Plants & Payoffs">
            <ScenePlants request={request} lists={arcs} />
          </Fold>
        </>
      ) : null}
      {objects && request.cardUid ? (
        <Fold title="Objects">
          <SceneObjects cardUid={request.cardUid} />
        </Fold>
      ) : null}
      <Fold title="Motivations, Facts & Backstory">
        <SceneEntries chars={chars} context={context} />
      </Fold>
      <Fold title="How they see each other">
        <SeenBetween chars={chars} connections={request.connections ?? []} perceptions={request.perceptions ?? []} />
      </Fold>
    </div>
  );
}
