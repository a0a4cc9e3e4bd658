// The selected location's name, renamed in place, and its map button.

import { useState } from "react";
import { mapButton, placeTakenText } from "../model";
import type { LocationEngineProps } from "./engineProps";

export interface PlaceHeadProps {
  engine: LocationEngineProps;
  name: string;
  onRenamed(next: string): void;
}

export function PlaceHead({ engine, name, onRenamed }: PlaceHeadProps) {
  const [text, setText] = useState<string | null>(null);
  const [refusal, setRefusal] = useState<string | null>(null);
  const close = () => {
    setText(null);
    setRefusal(null);
  };
  /** Renames when the name is free; `quiet` (the field was left) keeps a refused name's field closed without a message. */
  const commit = (quiet: boolean) => {
    if (text === null) return;
    const next = text.trim();
    if (next === "" || next === name) return close();
    const taken = engine.onRename(name, next);
    if (taken === null) {
      close();
      onRenamed(next);
    } else if (quiet) close();
    else setRefusal(placeTakenText(taken));
  };
  const map = mapButton(name, engine.pinned(name));
  return (
    <div className="qm-le-head">
      {text === null ? (
        <button type="button" className="qm-le-name" title="Click to rename" onClick={() => setText(name)}>
          {name}
        </button>
      ) : (
        <input
          className="qm-le-input qm-le-nameinput"
          autoFocus
          aria-label="Location name"
          value={text}
          onChange={(e) => {
            setText(e.target.value);
            setRefusal(null);
          }}
          onBlur={() => commit(true)}
          onKeyDown={(e) => {
            if (e.key === "Enter") commit(false);
            else if (e.key === "Escape") {
              e.stopPropagation();
              close();
            }
          }}
        />
      )}
      <button
        type="button"
        className="qm-le-chip"
        title={map.title}
        onClick={() => (engine.pinned(name) ? engine.onOpenMapAt(name) : engine.onOpenMap())}
      >
        {map.label}
      </button>
      {refusal ? (
        <p className="qm-le-error" role="alert">
          {refusal}
        </p>
      ) : null}
    </div>
  );
}
