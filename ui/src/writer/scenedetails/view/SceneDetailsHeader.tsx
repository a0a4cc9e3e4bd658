// The scene details header of the Beat Writer: the scene's characters and
// story objects as chips with an "add…" field, its location, act, chapter,
// story date and story day, and the names the prose mentions that the scene
// does not carry yet.

import { useState } from "react";
import { mentionAddTitle, mentionKey } from "../model";
import { proseObjectName } from "../../objects";
import { ChipField } from "./ChipField";
import { MenuField } from "./MenuField";
import { StoryDateField, StoryDayField } from "./StoryTimeFields";
import type { SceneDetails } from "./useSceneDetails";
import "./sceneDetails.css";

/** What the header is given. */
export interface SceneDetailsHeaderProps {
  details: SceneDetails;
  /** The board's word for a chapter: "Chapter", or "Scene" in a script. */
  group: string;
}

function Chip({ name, onRemove, removeTitle }: { name: string; onRemove: (() => void) | null; removeTitle: string }) {
  return (
    <span className="sd-chip">
      <span className="sd-chip-name">{name}</span>
      {onRemove ? (
        <button type="button" className="sd-chip-x" title={removeTitle} aria-label={removeTitle} onClick={onRemove}>
          ×
        </button>
      ) : null}
    </span>
  );
}

function Characters({ d }: { d: SceneDetails }) {
  return (
    <div className="sd-row-chars" role="group" aria-label="Characters in this scene">
      {d.chars.map((name) => (
        <Chip
          key={name}
          name={name}
          onRemove={d.removeChar ? () => d.removeChar?.(name) : null}
          removeTitle={`Take ${name} out of this scene`}
        />
      ))}
      {d.addChar ? (
        <ChipField placeholder="add…" label="Add a character" known={d.allChars} chosen={d.chars} onPick={d.addChar} commaPicks />
      ) : d.chars.length === 0 ? (
        <span className="bw-muted">No characters</span>
      ) : null}
    </div>
  );
}

/** The story objects on the card; shown only where the page supplies objects and the card can carry them. */
function Objects({ d }: { d: SceneDetails }) {
  const add = d.addObject;
  const remove = d.removeObject;
  if (!add || !remove) return null;
  return (
    <div className="sd-row-objects" role="group" aria-label="Objects in this scene">
      <span className="sd-label">OBJ</span>
      {d.objects.map((o) => (
        <Chip key={o.id} name={proseObjectName(o)} onRemove={() => remove(o.id)} removeTitle="Take it out of this scene" />
      ))}
      <ChipField
        placeholder="add…"
        label="Add an object"
        known={d.objectNames}
        chosen={d.objects.map((o) => o.name)}
        onPick={add}
        commaPicks
      />
    </div>
  );
}

function Location({ d }: { d: SceneDetails }) {
  const [editing, setEditing] = useState(false);
  const change = d.changeLocation;
  return (
    <span className="sd-field">
      <span className="sd-label">LOC</span>
      {editing && change ? (
        <ChipField
          placeholder="Location…"
          label="Location"
          known={d.allLocations}
          chosen={[]}
          autoFocus
          onPick={(name) => (change(name), setEditing(false))}
          onLeave={() => setEditing(false)}
        />
      ) : d.location ? (
        <span className="sd-chip">
          <button
            type="button"
            className="sd-chip-name sd-chip-button"
            disabled={!change}
            title="Change the location"
            onClick={() => setEditing(true)}
          >
            {d.location}
          </button>
          {change ? (
            <button
              type="button"
              className="sd-chip-x"
              title="Clear the location"
              aria-label="Clear the location"
              onClick={() => change(null)}
            >
              ×
            </button>
          ) : null}
        </span>
      ) : change ? (
        <button type="button" className="sd-empty" onClick={() => setEditing(true)}>
          Location…
        </button>
      ) : (
        <span className="bw-muted">–</span>
      )}
    </span>
  );
}

function Act({ d }: { d: SceneDetails }) {
  const choose = d.chooseAct;
  if (!choose || (d.actZones.length === 0 && !d.act))
    return d.act ? (
      <span className="sd-field">
        <span className="sd-label">ACT</span>
        {d.act}
      </span>
    ) : null;
  return (
    <MenuField label="ACT" value={d.act ?? "–"} title="The act this scene is in. Choose it again to take the scene out of it.">
      {(close) =>
        d.actZones.map((zone) => (
          <button
            key={zone}
            type="button"
            role="menuitemradio"
            aria-checked={zone === d.act}
            className={`sd-row ${zone === d.act ? "sd-row-on" : ""}`}
            onClick={() => (choose(zone), close())}
          >
            {zone}
          </button>
        ))
      }
    </MenuField>
  );
}

function Chapter({ d, group }: { d: SceneDetails; group: string }) {
  const change = d.changeChapter;
  if (!change)
    return d.chapter ? (
      <span className="sd-field">
        <span className="sd-label">CH</span>
        {d.chapter}
      </span>
    ) : null;
  return (
    <span className="sd-field-pair">
      <MenuField
        label="CH"
        value={
          d.chapter ? (
            <>
              {d.chapterColors[d.chapter] ? <span className="sd-dot" style={{ background: d.chapterColors[d.chapter] }} /> : null}
              {d.chapter}
            </>
          ) : (
            "–"
          )
        }
        title={`The ${group.toLowerCase()} this scene belongs to`}
      >
        {(close) => (
          <ChipField
            placeholder={`${group} name…`}
            label={`${group} name`}
            known={d.chapterNames}
            chosen={[]}
            current={d.chapter}
            listAll
            autoFocus
            colorOf={(name) => d.chapterColors[name]}
            onPick={(name) => (change(name), close())}
            onLeave={close}
          />
        )}
      </MenuField>
      {d.chapter ? (
        <button
          type="button"
          className="sd-chip-x"
          title={`Take this scene out of “${d.chapter}”`}
          aria-label={`Clear the ${group.toLowerCase()}`}
          onClick={() => change(null)}
        >
          ×
        </button>
      ) : null}
    </span>
  );
}

function Mentions({ d }: { d: SceneDetails }) {
  if (d.mentions.length === 0) return null;
  return (
    <div className="sd-mentions" role="group" aria-label="Mentioned · add to scene">
      <span className="sd-label">Mentioned · add to scene</span>
      {d.mentions.map((m) => (
        <span key={mentionKey(m)} className={`sd-chip sd-mention sd-mention-${m.kind}`}>
          <span className="sd-chip-name">{m.name}</span>
          <button
            type="button"
            className="sd-chip-add"
            title={mentionAddTitle(m)}
            aria-label={mentionAddTitle(m)}
            onClick={() => d.takeMention(m)}
          >
            +
          </button>
        </span>
      ))}
      <button type="button" className="sd-chip-x" title="Dismiss suggestions" aria-label="Dismiss suggestions" onClick={d.dismissMentions}>
        ×
      </button>
    </div>
  );
}

/** The header under the synopsis while the details are shown. */
export function SceneDetailsHeader({ details, group }: SceneDetailsHeaderProps) {
  return (
    <div className="sd-header" aria-label="Scene details">
      <Characters d={details} />
      <Objects d={details} />
      <div className="sd-fields">
        <Location d={details} />
        <Act d={details} />
        <Chapter d={details} group={group} />
        <StoryDateField d={details} />
        <StoryDayField d={details} />
      </div>
      <Mentions d={details} />
    </div>
  );
}
