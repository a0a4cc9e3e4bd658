// The object's main photo and its reference photos: files through the
// shared photo reader, a message for refused or surplus files, and a
// reference photo made the main one or removed.

import { useRef, useState } from "react";
import { photosFromFiles } from "../objectPhotos";
import { MAX_REF_PHOTOS, type StoryObject } from "..";

export function ObjectPhotos({ object, onChange }: { object: StoryObject; onChange(edit: (o: StoryObject) => StoryObject): void }) {
  const [message, setMessage] = useState<string | null>(null);
  const mainInput = useRef<HTMLInputElement>(null);
  const refInput = useRef<HTMLInputElement>(null);
  const take = async (files: FileList | null, target: "main" | "ref") => {
    const list = files ? [...files] : [];
    if (list.length === 0) return;
    const out = await photosFromFiles(list, target, object.refPhotos.length);
    setMessage(out.message);
    if (out.photos.length === 0) return;
    if (target === "main") onChange((o) => ({ ...o, photo: out.photos[0] }));
    else onChange((o) => ({ ...o, refPhotos: [...o.refPhotos, ...out.photos].slice(0, MAX_REF_PHOTOS) }));
  };
  const drop = (e: React.DragEvent, target: "main" | "ref") => {
    e.preventDefault();
    void take(e.dataTransfer.files, target);
  };
  return (
    <section className="qm-objects-photos">
      <div className="qm-objects-mainphoto" onDragOver={(e) => e.preventDefault()} onDrop={(e) => drop(e, "main")}>
        <button
          type="button"
          className="qm-objects-photo-button"
          title={object.photo ? "Click to replace" : undefined}
          onClick={() => mainInput.current?.click()}
        >
          {object.photo ? <img src={object.photo} alt="" /> : <span>Drop photo or click · JPG or PNG</span>}
        </button>
        {object.photo ? (
          <button type="button" className="qm-text-button" onClick={() => onChange((o) => ({ ...o, photo: null }))}>
            Remove photo
          </button>
        ) : null}
        <input
          ref={mainInput}
          type="file"
          accept="image/jpeg,image/png"
          hidden
          onChange={(e) => void take(e.target.files, "main").then(() => (e.target.value = ""))}
        />
      </div>
      <div className="qm-objects-refphotos" onDragOver={(e) => e.preventDefault()} onDrop={(e) => drop(e, "ref")}>
        {object.refPhotos.map((src, i) => (
          <figure key={i} className="qm-objects-ref">
            <img src={src} alt="" />
            <div className="qm-objects-ref-tools">
              <button type="button" title="Make this the main photo" onClick={() => onChange((o) => ({ ...o, photo: src }))}>
                ★
              </button>
              <button
                type="button"
                title="Remove this photo"
                onClick={() =>
                  onChange((o) => ({ ...o, refPhotos: o.refPhotos.filter((_, k) => k !== i), photo: o.photo === src ? null : o.photo }))
                }
              >
                ✕
              </button>
            </div>
          </figure>
        ))}
        {object.refPhotos.length < MAX_REF_PHOTOS ? (
          <button
            type="button"
            className="qm-objects-ref-add"
            title="Add a reference photo of it: a prop, a sketch, a museum piece."
            onClick={() => refInput.current?.click()}
          >
            +
          </button>
        ) : null}
        <input
          ref={refInput}
          type="file"
          accept="image/jpeg,image/png"
          multiple
          hidden
          onChange={(e) => void take(e.target.files, "ref").then(() => (e.target.value = ""))}
        />
      </div>
      {message ? (
        <p className="qm-objects-message" role="status">
          {message}
        </p>
      ) : null}
    </section>
  );
}
