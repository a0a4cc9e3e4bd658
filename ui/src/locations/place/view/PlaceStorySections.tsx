// The location in the story: the scenes set there (then those not in a
// chapter yet), the plot threads on them, and the characters who were there.

import { pillInk } from "../../../kit/readableColour";
import { countedWord, newSceneHereTitle, type PlaceScene } from "../model";
import type { PlacePanelProps } from "./placePanelProps";

function SceneItem({ scene, onOpen }: { scene: PlaceScene; onOpen(): void }) {
  const title = scene.title || "Untitled scene";
  return (
    <li>
      <button type="button" className="qm-place-scene" title={scene.synopsis ? `${title}\n${scene.synopsis}` : title} onClick={onOpen}>
        <span className="qm-place-scenelabel">{scene.label}</span>
        <strong>{title}</strong>
        {scene.synopsis ? (
          <span className="qm-place-synopsis">{scene.synopsis}</span>
        ) : (
          <em className="qm-locmap-muted">No synopsis yet</em>
        )}
      </button>
    </li>
  );
}

export function PlaceScenesSection(props: Pick<PlacePanelProps, "name" | "story" | "onOpenScene" | "onNewScene">) {
  const { scenes, unplaced } = props.story;
  return (
    <section className="qm-place-section" aria-label="What happens here">
      <div className="qm-place-sectionhead">
        <h4>
          What happens here <span className="qm-locmap-count">{scenes.length + unplaced.length}</span>
        </h4>
        <button type="button" className="qm-button" title={newSceneHereTitle(props.name)} onClick={props.onNewScene}>
          + New scene here
        </button>
      </div>
      {scenes.length + unplaced.length === 0 && <p className="qm-locmap-hint">No scene is set here yet.</p>}
      {scenes.length > 0 && (
        <ul className="qm-place-scenes">
          {scenes.map((s) => (
            <SceneItem key={`${s.slot}.${s.stack ?? ""}`} scene={s} onOpen={() => props.onOpenScene(s)} />
          ))}
        </ul>
      )}
      {unplaced.length > 0 && (
        <>
          <p className="qm-place-subhead">Not in a chapter yet</p>
          <ul className="qm-place-scenes">
            {unplaced.map((s) => (
              <SceneItem key={`${s.slot}.${s.stack ?? ""}`} scene={s} onOpen={() => props.onOpenScene(s)} />
            ))}
          </ul>
        </>
      )}
    </section>
  );
}

export function PlaceThreadsSection({ story }: Pick<PlacePanelProps, "story">) {
  if (story.threads.length === 0) return null;
  return (
    <section className="qm-place-section" aria-label="The plot here">
      <h4>
        The plot here <span className="qm-locmap-count">{story.threads.length}</span>
      </h4>
      <ul className="qm-place-threads">
        {story.threads.map((t) => (
          <li key={`${t.kind}.${t.id}`}>
            <span className="qm-place-badge" style={{ background: t.colour }}>
              {t.badge}
            </span>
            <span className="qm-place-threadname">{t.name}</span>
            <span className="qm-locmap-muted">{t.role}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}

export function PlaceCharactersSection({ story, colourOf }: Pick<PlacePanelProps, "story" | "colourOf">) {
  return (
    <section className="qm-place-section" aria-label="Who was here">
      <h4>
        Who was here <span className="qm-locmap-count">{story.characters.length}</span>
      </h4>
      {story.characters.length === 0 ? (
        <p className="qm-locmap-hint">Nobody is tagged in a scene here.</p>
      ) : (
        <div className="qm-place-people">
          {story.characters.map((c) => {
            const colour = colourOf(c.name);
            return (
              <span
                key={c.name}
                className="qm-place-person"
                title={`${c.name}: ${countedWord(c.scenes, "scene", "scenes")} here`}
                style={{ background: colour, color: pillInk(colour) }}
              >
                {c.name} <small>{c.scenes}</small>
              </span>
            );
          })}
        </div>
      )}
    </section>
  );
}
