// The Zones tab: each zone's colour, name and removal, and adding a zone.

import { useState } from "react";
import { InlineNameField } from "../../../kit/InlineNameField";
import { zoneFill, type StoryZone } from "../model";
import type { TimelineEdits } from "./StoryTimeline";

export interface ZonesTabProps {
  zones: readonly StoryZone[];
  edits: TimelineEdits;
}

function ZoneRow({ zone, edits }: { zone: StoryZone; edits: TimelineEdits }) {
  const [editing, setEditing] = useState(false);
  const name = zone.name === "" ? "Unnamed zone" : zone.name;
  return (
    <li className="qm-tl-zone" data-zone={zone.id}>
      <button
        type="button"
        className="qm-tl-swatch"
        style={{ background: zoneFill(zone.color) }}
        title="Change colour"
        aria-label={`Change colour of ${name}`}
        onClick={() => edits.recolourZone(zone.id)}
      />
      {editing ? (
        <InlineNameField
          initial={zone.name}
          className="qm-tl-name-field"
          ariaLabel="Zone name"
          onCommit={(text) => {
            edits.renameZone(zone.id, text);
            setEditing(false);
          }}
          onCancel={() => setEditing(false)}
        />
      ) : (
        <button type="button" className="qm-tl-zone-name" title="Rename" onClick={() => setEditing(true)}>
          {name}
        </button>
      )}
      <button
        type="button"
        className="qm-tl-remove"
        title="Remove zone"
        aria-label={`Remove zone ${name}`}
        onClick={() => edits.removeZone(zone.id)}
      >
        ×
      </button>
    </li>
  );
}

function AddZone({ onAdd }: { onAdd(name: string): void }) {
  const [open, setOpen] = useState(false);
  const [text, setText] = useState("");
  const add = () => {
    if (text.trim() !== "") onAdd(text);
    setText("");
    setOpen(false);
  };
  if (!open)
    return (
      <button type="button" className="qm-tl-add" onClick={() => setOpen(true)}>
        + Add date zone
      </button>
    );
  return (
    <div className="qm-tl-addrow">
      <input
        autoFocus
        className="qm-tl-name-field"
        aria-label="New zone name"
        placeholder="e.g. The Trial, Five Years Later"
        value={text}
        onChange={(e) => setText(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === "Enter") {
            e.preventDefault();
            add();
          } else if (e.key === "Escape") {
            e.preventDefault();
            e.stopPropagation();
            setText("");
            setOpen(false);
          }
        }}
      />
      <button type="button" className="qm-tl-addgo" aria-label="Add zone" title="Add zone" onClick={add}>
        +
      </button>
    </div>
  );
}

export function ZonesTab({ zones, edits }: ZonesTabProps) {
  return (
    <div className="qm-tl-zones">
      {zones.length === 0 ? (
        <p className="qm-tl-empty">No date zones yet. Add one to start mapping your timeline.</p>
      ) : (
        <ul className="qm-tl-zonelist">
          {zones.map((z) => (
            <ZoneRow key={z.id} zone={z} edits={edits} />
          ))}
        </ul>
      )}
      <AddZone onAdd={(name) => edits.addZone(name)} />
    </div>
  );
}
