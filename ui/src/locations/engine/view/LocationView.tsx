// One location in the panel: its name and map button, main photo, tagged
// notes, photos, the scenes that use it, its entries and "Remove Location".

import { useState } from "react";
import type { LocationProfile } from "../../model";
import type { LocationEngineProps } from "./engineProps";
import { MainPhoto } from "./MainPhoto";
import { PlaceEntries, type EntryForm } from "./PlaceEntries";
import { PlaceHead } from "./PlaceHead";
import { PlacePhotos } from "./PlacePhotos";
import { RemovePlaceDialog } from "./RemovePlaceDialog";
import { TaggedNotes } from "./TaggedNotes";
import { UsedIn } from "./UsedIn";

export interface LocationViewProps {
  engine: LocationEngineProps;
  name: string;
  form: EntryForm;
  onForm(form: EntryForm): void;
  onBack(): void;
  onRenamed(next: string): void;
  onRemovedEntry(name: string, before: LocationProfile): void;
}

export function LocationView({ engine, name, form, onForm, onBack, onRenamed, onRemovedEntry }: LocationViewProps) {
  const [removing, setRemoving] = useState(false);
  return (
    <div className="qm-le-place">
      <button type="button" className="qm-le-link qm-le-back" onClick={onBack}>
        ← All locations
      </button>
      <PlaceHead key={name} engine={engine} name={name} onRenamed={onRenamed} />
      <MainPhoto engine={engine} name={name} />
      <TaggedNotes engine={engine} name={name} />
      <PlacePhotos key={`photos:${name}`} engine={engine} name={name} />
      <UsedIn engine={engine} name={name} />
      <PlaceEntries engine={engine} name={name} form={form} onForm={onForm} onRemoved={(before) => onRemovedEntry(name, before)} />
      <button type="button" className="qm-le-link qm-le-danger qm-le-remove" onClick={() => setRemoving(true)}>
        Remove Location
      </button>
      {removing ? (
        <RemovePlaceDialog
          engine={engine}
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
