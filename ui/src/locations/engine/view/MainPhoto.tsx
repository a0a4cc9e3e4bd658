// The main photo with its remove button, or the drop zone that takes a
// picture file dropped on it or chosen after a click.

import { useRef, useState, type DragEvent } from "react";
import { UPLOAD_FAILED } from "../../../characters";
import { profileOf, withMainPhoto } from "../model";
import type { LocationEngineProps } from "./engineProps";

export interface MainPhotoProps {
  engine: LocationEngineProps;
  name: string;
}

export function MainPhoto({ engine, name }: MainPhotoProps) {
  const [over, setOver] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const input = useRef<HTMLInputElement>(null);
  const photo = profileOf(engine.profiles, name).photo;

  const take = async (file: File | undefined) => {
    if (!file) return;
    setError(null);
    try {
      const picture = await engine.photoFromFile(file);
      // The edit lands on the notebook as it is then: it may have changed while the picture was made.
      engine.onProfile(name, (p) => withMainPhoto(p, picture));
    } catch (e) {
      setError(e instanceof Error && e.message !== "" ? e.message : UPLOAD_FAILED);
    }
  };
  const drop = (e: DragEvent) => {
    // The file is this zone's: the board behind the panel takes no part in the drop.
    e.preventDefault();
    e.stopPropagation();
    setOver(false);
    void take(e.dataTransfer.files[0]);
  };

  if (photo)
    return (
      <div className="qm-le-photo">
        <img src={photo} alt={`${name}`} draggable={false} />
        <button
          type="button"
          className="qm-le-photoremove"
          title="Remove photo"
          aria-label="Remove photo"
          onClick={() => engine.onProfile(name, (p) => withMainPhoto(p, null))}
        >
          ×
        </button>
      </div>
    );
  return (
    <div>
      <button
        type="button"
        className={`qm-le-drop${over ? " is-over" : ""}`}
        onClick={() => input.current?.click()}
        onDragOver={(e) => {
          e.preventDefault();
          setOver(true);
        }}
        onDragLeave={() => setOver(false)}
        onDrop={drop}
      >
        {over ? "Drop to upload" : "Drop photo or click · JPG or PNG · max 6 MB"}
      </button>
      <input
        ref={input}
        className="qm-le-dropinput"
        type="file"
        accept="image/jpeg,image/png"
        hidden
        data-testid="le-photo-input"
        onChange={(e) => {
          const file = e.target.files?.[0];
          e.target.value = "";
          void take(file);
        }}
      />
      {error ? (
        <p className="qm-le-error" role="alert">
          {error}
        </p>
      ) : null}
    </div>
  );
}
