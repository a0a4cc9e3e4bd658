// One character in the side panel: back to the list, photo and name, tagged
// notes, photos, the four tabs and "Remove Character".

import { useState } from "react";
import type { ProfileEntry } from "../..";
import { PhotoPreviewStrip } from "../../gallery/view";
import { ENGINE_TABS, ENTRY_KINDS, bioIsEmpty, bioOf, type EngineTab, type EntryKindInfo } from "../model";
import { BioFields } from "./BioFields";
import { CharacterHead } from "./CharacterHead";
import { EntryList } from "./EntryList";
import { NotePreviewStrip } from "./NotePreviewStrip";
import { RemoveCharacterDialog } from "./RemoveCharacterDialog";
import type { EntryUi, EntryUiUpdate } from "./entryUi";
import type { EngineData } from "./useEngineData";

export interface CharacterViewProps {
  data: EngineData;
  name: string;
  tab: EngineTab;
  onTab(tab: EngineTab): void;
  ui: EntryUi;
  setUi: EntryUiUpdate;
  onBack(): void;
  onRenamed(next: string): void;
  onRemovedEntry(info: EntryKindInfo, name: string, before: ProfileEntry[]): void;
  onAlert(text: string): void;
}

export function CharacterView(props: CharacterViewProps) {
  const { data, name, tab, onTab, ui, setUi, onBack, onRenamed, onRemovedEntry, onAlert } = props;
  const [removing, setRemoving] = useState(false);
  const isEmpty = (t: EngineTab) =>
    t === "bio" ? bioIsEmpty(bioOf(data.records.charBios[name])) : (data.records[ENTRY_KINDS[t].recordKey][name] ?? []).length === 0;
  const current = ENGINE_TABS.find((t) => t.id === tab)!;
  return (
    <div className="qm-engine-character">
      <button type="button" className="qm-engine-link qm-engine-back" onClick={onBack}>
        ← All characters
      </button>
      <CharacterHead data={data} name={name} onRenamed={onRenamed} onAlert={onAlert} />
      {data.page ? <NotePreviewStrip data={data} name={name} /> : null}
      {data.page ? <PhotoPreviewStrip name={name} context={data.page} variant="strip" /> : null}
      <div className="qm-engine-tabs" role="tablist">
        {ENGINE_TABS.map((t) => (
          <button
            key={t.id}
            type="button"
            role="tab"
            aria-selected={tab === t.id}
            className={tab === t.id ? "is-on" : ""}
            title={t.blurb}
            onClick={() => onTab(t.id)}
          >
            {t.label}
          </button>
        ))}
      </div>
      {isEmpty(tab) ? <p className="qm-engine-blurb">{current.blurb}</p> : null}
      {tab === "bio" ? (
        <BioFields data={data} name={name} />
      ) : (
        <EntryList data={data} info={ENTRY_KINDS[tab]} name={name} ui={ui} setUi={setUi} onRemoved={onRemovedEntry} />
      )}
      {data.edits.deleteCharacter ? (
        <button type="button" className="qm-engine-link qm-engine-danger qm-engine-remove" onClick={() => setRemoving(true)}>
          Remove Character
        </button>
      ) : null}
      {removing ? (
        <RemoveCharacterDialog
          data={data}
          name={name}
          onCancel={() => setRemoving(false)}
          onRemoved={() => {
            setRemoving(false);
            onBack();
          }}
        />
      ) : null}
    </div>
  );
}
