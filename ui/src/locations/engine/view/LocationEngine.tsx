// The Location Engine: the list of every location or, for one, its notebook,
// with the bar that undoes a removed entry for 6000 ms. It is drawn from its
// props alone, so the planner page and the Dashboard can both host it.

import { useCallback, useEffect, useState } from "react";
import type { LocationProfile } from "../../model";
import type { LocationEngineProps } from "./engineProps";
import { LocationList } from "./LocationList";
import { LocationView } from "./LocationView";
import type { EntryForm } from "./PlaceEntries";
import "./locationEngine.css";

/** How long a removed entry can be brought back. */
export const ENTRY_UNDO_MS = 6000;

interface PendingUndo {
  /** A new removal starts the bar afresh. */
  id: number;
  name: string;
  before: LocationProfile;
}

const FRESH_FORM: EntryForm = { field: "purpose", text: "" };

function UndoEntryBar({ onUndo, onExpire }: { onUndo(): void; onExpire(): void }) {
  useEffect(() => {
    const t = setTimeout(onExpire, ENTRY_UNDO_MS);
    return () => clearTimeout(t);
  }, [onExpire]);
  return (
    <div className="qm-le-undo" role="status">
      <span>Entry removed</span>
      <button type="button" className="qm-le-link" onClick={onUndo}>
        Undo
      </button>
    </div>
  );
}

export function LocationEngine(props: LocationEngineProps) {
  const { locations, panelState, focus, onPanelState } = props;
  const [chosen, setChosen] = useState<string | null>(null);
  const [form, setForm] = useState<EntryForm>(FRESH_FORM);
  const [undo, setUndo] = useState<PendingUndo | null>(null);
  // A location renamed or removed elsewhere is no longer selected.
  const selected = chosen !== null && locations.includes(chosen) ? chosen : null;

  const select = useCallback((name: string | null) => {
    setChosen(name);
    setForm(FRESH_FORM);
  }, []);
  useEffect(() => {
    if (focus) select(focus.name);
  }, [focus, select]);

  const onRow = (name: string) => {
    if (panelState === "narrow") onPanelState("full");
    select(panelState === "full" && name === selected ? null : name);
  };
  const expire = useCallback(() => setUndo(null), []);

  return (
    <aside className={`qm-le qm-le-${panelState}`} aria-label="Location Engine" data-tour="le-panel">
      <header className="qm-le-header">
        <h2>Location Engine</h2>
        <button
          type="button"
          className="qm-le-tool"
          title="Open the Location Map"
          aria-label="Open the Location Map"
          onClick={props.onOpenMap}
        >
          <svg viewBox="0 0 24 24" width="16" height="16" fill="none" stroke="currentColor" strokeWidth="1.8" aria-hidden="true">
            <path d="M9 4 3 6.5v13.5l6-2.5 6 2.5 6-2.5V4l-6 2.5L9 4Z" />
            <path d="M9 4v13.5M15 6.5V20" />
          </svg>
        </button>
        <button
          type="button"
          className="qm-le-tool"
          title="Close Location Engine"
          aria-label="Close Location Engine"
          onClick={props.onClose}
        >
          ✕
        </button>
      </header>
      <div className="qm-le-body">
        {selected === null ? (
          <LocationList engine={props} selected={selected} onSelect={onRow} />
        ) : (
          <LocationView
            engine={props}
            name={selected}
            form={form}
            onForm={setForm}
            onBack={() => select(null)}
            onRenamed={(next) => setChosen(next)}
            onRemovedEntry={(name, before) => setUndo((was) => ({ id: (was?.id ?? 0) + 1, name, before }))}
          />
        )}
      </div>
      {undo ? (
        <UndoEntryBar
          key={undo.id}
          onUndo={() => {
            props.onProfile(undo.name, () => undo.before);
            setUndo(null);
          }}
          onExpire={expire}
        />
      ) : null}
    </aside>
  );
}
