// The selected character's photo (upload, remove), name (click to rename;
// a clash with another character is refused with its sentence) and hint.

import { useState } from "react";
import { InlineNameField } from "../../../kit/InlineNameField";
import { nameHint, renameClashText } from "../model";
import { PhotoButton } from "./PhotoButton";
import type { EngineData } from "./useEngineData";

export interface CharacterHeadProps {
  data: EngineData;
  name: string;
  /** The panel follows the character to its new name. */
  onRenamed(next: string): void;
  onAlert(text: string): void;
  photoTitle?: string;
}

export function CharacterHead({ data, name, onRenamed, onAlert, photoTitle }: CharacterHeadProps) {
  const [editing, setEditing] = useState(false);
  const [refused, setRefused] = useState<string | null>(null);
  const hasPhoto = !!data.records.charPhotos[name];
  const rename = (text: string) => {
    setEditing(false);
    const next = text.trim();
    if (next === "" || next === name) return;
    const clash = data.edits.renameCharacter(name, next);
    if (clash !== null) {
      setRefused(renameClashText(clash));
      return;
    }
    setRefused(null);
    onRenamed(next);
  };
  return (
    <div className="qm-engine-head">
      <div className="qm-engine-photo">
        <PhotoButton
          data={data}
          name={name}
          className="is-large"
          title={photoTitle ?? (hasPhoto ? "Tap photo to replace" : "Upload character photo")}
          onAlert={onAlert}
        />
        {hasPhoto && data.edits.setMainPhoto ? (
          <button
            type="button"
            className="qm-engine-x qm-engine-photox"
            title="Remove photo"
            aria-label="Remove photo"
            onClick={() => data.edits.setMainPhoto?.(name, null)}
          >
            ✕
          </button>
        ) : null}
      </div>
      <div className="qm-engine-naming">
        {editing ? (
          <InlineNameField
            initial={name}
            className="qm-engine-input qm-engine-nameinput"
            ariaLabel="Character name"
            onCommit={rename}
            onCancel={() => setEditing(false)}
          />
        ) : (
          <button
            type="button"
            className="qm-engine-name"
            title="Click to rename"
            style={{ color: data.colorOf(name) }}
            onClick={() => {
              setRefused(null);
              setEditing(true);
            }}
          >
            {name}
          </button>
        )}
        <p className="qm-engine-hint">{nameHint(editing, hasPhoto)}</p>
        {refused ? (
          <p className="qm-engine-refused" role="alert">
            {refused}
          </p>
        ) : null}
      </div>
    </div>
  );
}
