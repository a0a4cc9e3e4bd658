// The scene panel beside the Manuscript: the current beat's scene context
// and its notes, tasks and stems, each section folding on its own.

import type { ManuscriptBeat } from "../model/manuscriptBeats";
import type { SceneInfoRenderers } from "./manuscriptProps";

/** Which of the panel's sections are open. */
export interface SceneSectionsOpen {
  context: boolean;
  notes: boolean;
}

/** What the scene panel is given; the open sections are kept by the view, so they outlast the panel. */
export interface ScenePanelProps {
  beat: ManuscriptBeat;
  sceneInfo: SceneInfoRenderers;
  width: number;
  open: SceneSectionsOpen;
  onOpen(update: (open: SceneSectionsOpen) => SceneSectionsOpen): void;
}

/** Scene Context, then Notes, Tasks and Stems, of the current beat. */
export function ScenePanel({ beat, sceneInfo, width, open, onOpen }: ScenePanelProps) {
  return (
    <aside className="qm-ms-panel" style={{ width }} aria-label="Scene info" title="Notes, stems, tasks and scene context">
      <h3>Scene info</h3>
      <details open={open.context} onToggle={(e) => onOpen((s) => ({ ...s, context: (e.target as HTMLDetailsElement).open }))}>
        <summary>Scene Context</summary>
        {sceneInfo.context(beat)}
      </details>
      {sceneInfo.notes ? (
        <details open={open.notes} onToggle={(e) => onOpen((s) => ({ ...s, notes: (e.target as HTMLDetailsElement).open }))}>
          <summary>Notes, Tasks and Stems</summary>
          {sceneInfo.notes(beat)}
        </details>
      ) : null}
    </aside>
  );
}
