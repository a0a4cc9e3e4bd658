// A character's photos under its profile ("strip") or in the wide view
// ("grid"): each photo opens the viewer, its ✕ opens the viewer with the
// removal question asked, and "+ Add photo" takes several JPEG or PNG files
// as reference photos, up to 24.

import { useRef, useState, type ChangeEvent } from "react";
import type { PanelContext } from "../../../planner/toolbar";
import { portraitFromFile } from "../../portraitFromFile";
import { MAX_CHAR_REFS } from "../../model";
import {
  ADD_PHOTO_TITLE,
  REFERENCE_LIMIT_REACHED,
  picturesFromFiles,
  withAddedReferences,
  withoutMainPhoto,
  withoutReference,
  type CharacterPhoto,
} from "../model";
import { CharPhotoViewer } from "./CharPhotoViewer";
import { useCharacterPhotos } from "./useCharacterPhotos";
import "./photos.css";

export interface PhotoPreviewStripProps {
  /** The character whose photos these are. */
  name: string;
  context: PanelContext;
  /** A row under the character in the side panel, or the wide view's grid. */
  variant: "strip" | "grid";
  /** Called when "Show in track" takes the writer to the board, so a wide view around the strip can close too. */
  onLeave?: () => void;
}

/** A character's photos: the reference photos, then the Photo Cards that name them. */
export function PhotoPreviewStrip({ name, context, variant, onLeave }: PhotoPreviewStripProps) {
  const { controller, board } = context;
  const { service, photos, mainPhoto, records } = useCharacterPhotos(context, name);
  const [viewer, setViewer] = useState<{ index: number; asking: boolean } | null>(null);
  const [notice, setNotice] = useState<string | null>(null);
  const [adding, setAdding] = useState(false);
  const input = useRef<HTMLInputElement>(null);
  const refCount = records.charRefPhotos[name]?.length ?? 0;
  const full = refCount >= MAX_CHAR_REFS;

  const addFiles = async (e: ChangeEvent<HTMLInputElement>) => {
    const files = [...(e.target.files ?? [])];
    e.target.value = "";
    if (files.length === 0) return;
    setNotice(null);
    setAdding(true);
    try {
      const { pictures, message } = await picturesFromFiles(files, (f) => portraitFromFile(f));
      if (pictures.length > 0) {
        // Read again: the records may have moved on while the pictures were made.
        const refs = service.records().charRefPhotos;
        const out = withAddedReferences(refs[name] ?? [], pictures);
        service.updateRecords({ charRefPhotos: { ...refs, [name]: out.photos } });
        setNotice(out.message);
      } else setNotice(message);
    } finally {
      setAdding(false);
    }
  };

  const remove = (p: CharacterPhoto) => {
    // The viewer stays on the photo that takes the removed one's place; it closes with the last one.
    setViewer((v) => (v && photos.length > 1 ? { index: v.index, asking: false } : null));
    if (p.card) {
      service.removeCardPhoto(p.card);
      return;
    }
    const r = service.records();
    const charPhotos = withoutMainPhoto(r.charPhotos, p.photo);
    service.updateRecords({
      charRefPhotos: withoutReference(r.charRefPhotos, name, p.slot),
      ...(charPhotos !== r.charPhotos ? { charPhotos: { ...charPhotos } } : {}),
    });
  };

  const showInTrack = (p: CharacterPhoto) => {
    setViewer(null);
    onLeave?.();
    controller.showInTrack(p.slot, p.stack);
  };

  const shown = viewer && photos.length > 0 ? { ...viewer, index: Math.min(viewer.index, photos.length - 1) } : null;
  return (
    <section className={`qm-charphotos qm-charphotos-${variant}`} aria-label="Photos">
      <header className="qm-charphotos-head">
        <h3 className="qm-charphotos-title">
          Photos{photos.length > 0 ? <span className="qm-charphotos-count"> · {photos.length}</span> : null}
        </h3>
        <button
          type="button"
          className="qm-charphotos-add"
          title={full ? REFERENCE_LIMIT_REACHED : ADD_PHOTO_TITLE}
          disabled={full || adding}
          onClick={() => input.current?.click()}
        >
          {adding ? "Adding…" : "+ Add photo"}
        </button>
        <input ref={input} type="file" accept="image/jpeg,image/png" multiple hidden onChange={(e) => void addFiles(e)} />
      </header>
      {notice ? (
        <p className="qm-charphotos-notice" role="alert">
          <span>{notice}</span>
          <button type="button" aria-label="Dismiss" onClick={() => setNotice(null)}>
            ×
          </button>
        </p>
      ) : null}
      {photos.length === 0 ? (
        <p className="qm-charphotos-empty">Add a reference photo, or tag a photo card with {name}, to collect it here.</p>
      ) : (
        <ul className="qm-charphotos-list">
          {photos.map((p, i) => (
            <li key={p.key} className="qm-charphotos-item">
              <button
                type="button"
                className="qm-charphotos-thumb"
                aria-label={p.ref ? "Reference photo" : p.title || "Photo card"}
                onClick={() => setViewer({ index: i, asking: false })}
              >
                <img src={p.photo} alt="" draggable={false} />
                {p.photo === mainPhoto ? <span className="qm-charphotos-mark qm-charphotos-main">Main</span> : null}
                {p.ref ? <span className="qm-charphotos-mark qm-charphotos-ref">Ref</span> : null}
              </button>
              <button
                type="button"
                className="qm-charphotos-remove"
                title="Remove"
                aria-label="Remove"
                onClick={() => setViewer({ index: i, asking: true })}
              >
                ×
              </button>
            </li>
          ))}
        </ul>
      )}
      {shown ? (
        <CharPhotoViewer
          name={name}
          photos={photos}
          index={shown.index}
          asking={shown.asking}
          mainPhoto={mainPhoto}
          activeBoardId={board.id}
          onIndex={(index) => setViewer({ index, asking: false })}
          onAsk={(asking) => setViewer((v) => (v ? { ...v, asking } : v))}
          onClose={() => setViewer(null)}
          onUseAsMain={(p) => service.updateRecords({ charPhotos: { ...service.records().charPhotos, [name]: p.photo } })}
          onShowInTrack={showInTrack}
          onRemove={remove}
        />
      ) : null}
    </section>
  );
}
