// The end of an arc's row: a new beat waiting in Orphan Scenes, or a scene
// already on the board made the arc's next step.

import type { ArcScene } from "../../reading/model";
import type { Place } from "../../model";
import { MenuItem, PopMenu } from "./PopMenu";

export interface ArcStepTileProps {
  /** The scenes that may be linked: cards on the board the arc does not touch yet. */
  offers: readonly ArcScene[];
  onAddBeat(): void;
  onLink(place: Place): void;
}

export function ArcStepTile({ offers, onAddBeat, onLink }: ArcStepTileProps) {
  return (
    <div className="qm-arc-step-tile">
      <button
        type="button"
        className="qm-arc-step-choice"
        title="Add a beat at the end of this arc. It waits in Arc Development, in Orphan Scenes, until you place it."
        onClick={onAddBeat}
      >
        <strong>Add new Arc Beat</strong>
        <span>Orphan Scene. Place it later</span>
      </button>
      <PopMenu
        className="qm-arc-step-choice"
        title="Make a scene already on the board this arc's next step"
        menuClassName="qm-arc-scene-chooser"
        label={
          <>
            <strong>Link Existing Scene</strong>
            <span>Pick one from the board</span>
          </>
        }
      >
        {(close) =>
          offers.length === 0 ? (
            <p className="qm-arcs-menu-heading">Every scene on the board is already in this arc.</p>
          ) : (
            offers.map((s) => (
              <MenuItem
                key={s.slot}
                label={s.title ?? `Scene ${s.sceneLabel}`}
                detail={s.orphan ? "Orphan Scenes" : (s.chapterLabel ?? `Scene ${s.sceneLabel}`)}
                onChoose={() => {
                  close();
                  onLink({ slot: s.slot, stack: null });
                }}
              />
            ))
          )
        }
      </PopMenu>
    </div>
  );
}
