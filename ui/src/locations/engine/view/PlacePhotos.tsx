// A location's photos: its reference photos, then the photo cards matched to
// it. A photo opens the viewer, which steps round them, makes one the main
// photo, shows a card in its track, or removes the photo after a question.

import { useRef, useState, type ChangeEvent } from "react";
import { Modal } from "../../../kit/Modal";
import type { GalleryItem } from "../../../characters";
import { MAX_LOCATION_REFS } from "../../model";
import { noPhotosText, profileOf, withMainPhoto, withReferencePhotos, withoutReferencePhoto } from "../model";
import type { LocationEngineProps } from "./engineProps";

export interface PlacePhotosProps {
  engine: LocationEngineProps;
  name: string;
}

/** One photo of the strip: a reference photo by its place in the gallery, or a photo card. */
interface Photo {
  key: string;
  photo: string;
  ref: number | null;
  card: GalleryItem | null;
}

function photosOf(gallery: readonly string[], cards: readonly GalleryItem[]): Photo[] {
  return [
    ...gallery.map((photo, i) => ({ key: `ref:${i}:${photo.length}`, photo, ref: i, card: null })),
    ...cards.map((c) => ({ key: c.key, photo: c.photo, ref: null, card: c })),
  ];
}

function Viewer(props: {
  engine: LocationEngineProps;
  name: string;
  photos: Photo[];
  index: number;
  onIndex(i: number): void;
  onClose(): void;
}) {
  const { engine, name, photos, index, onIndex, onClose } = props;
  const [asking, setAsking] = useState(false);
  const p = photos[index];
  const main = profileOf(engine.profiles, name).photo;
  const n = photos.length;
  const remove = () => {
    setAsking(false);
    if (p.card) engine.onRemoveCardPhoto(p.card);
    else if (p.ref !== null) {
      const at = p.ref;
      engine.onProfile(name, (profile) => withoutReferencePhoto(profile, at));
    }
    if (n <= 1) onClose();
    else onIndex(Math.min(index, n - 2));
  };
  const from = p.card ? `${p.card.title || "Photo card"} · ${p.card.boardName}` : "Reference";
  return (
    <Modal title={name} subtitle={n > 1 ? `${from} · ${index + 1} of ${n}` : from} onDismiss={onClose} closeButton width={720}>
      <div className="qm-le-viewer">
        {n > 1 ? (
          <button type="button" className="qm-le-step" aria-label="Previous photo" onClick={() => onIndex((index - 1 + n) % n)}>
            ‹
          </button>
        ) : null}
        <img src={p.photo} alt="" draggable={false} />
        {n > 1 ? (
          <button type="button" className="qm-le-step" aria-label="Next photo" onClick={() => onIndex((index + 1) % n)}>
            ›
          </button>
        ) : null}
      </div>
      {asking ? (
        <div className="qm-le-ask" role="alert">
          <p>
            {p.card
              ? `Remove this photo? It will also be deleted from its photo card on ${p.card.boardName}.`
              : "Remove this reference photo? It isn't on any card, so it can't be brought back."}
          </p>
          <div className="qm-modal-actions">
            <button type="button" className="qm-button" onClick={() => setAsking(false)}>
              Cancel
            </button>
            <button type="button" className="qm-button qm-le-dangerbtn" onClick={remove}>
              Remove
            </button>
          </div>
        </div>
      ) : (
        <div className="qm-modal-actions">
          <button
            type="button"
            className="qm-button"
            disabled={p.photo === main}
            onClick={() => engine.onProfile(name, (profile) => withMainPhoto(profile, p.photo))}
          >
            {p.photo === main ? "Main photo" : "Use as main photo"}
          </button>
          {p.card && p.card.boardId === engine.board.id ? (
            <button
              type="button"
              className="qm-button"
              onClick={() => {
                onClose();
                engine.onShowPhotoCard(p.card!);
              }}
            >
              Show in track
            </button>
          ) : null}
          <button type="button" className="qm-button" onClick={() => setAsking(true)}>
            Remove
          </button>
        </div>
      )}
    </Modal>
  );
}

export function PlacePhotos({ engine, name }: PlacePhotosProps) {
  const profile = profileOf(engine.profiles, name);
  const gallery = profile.gallery ?? [];
  const photos = photosOf(gallery, engine.photoCards[name] ?? []);
  const [open, setOpen] = useState<number | null>(null);
  const [notice, setNotice] = useState<string | null>(null);
  const [adding, setAdding] = useState(false);
  const input = useRef<HTMLInputElement>(null);
  const full = gallery.length >= MAX_LOCATION_REFS;

  const add = async (e: ChangeEvent<HTMLInputElement>) => {
    const files = [...(e.target.files ?? [])];
    e.target.value = "";
    if (files.length === 0) return;
    setNotice(null);
    setAdding(true);
    try {
      const added = await engine.photosFromFiles(files);
      let message: string | null = null;
      engine.onProfile(name, (p) => {
        const out = withReferencePhotos(p, added);
        message = out.message;
        return out.profile;
      });
      setNotice(message);
    } finally {
      setAdding(false);
    }
  };

  const shown = open !== null && photos.length > 0 ? Math.min(open, photos.length - 1) : null;
  return (
    <section className="qm-le-photos" aria-label="Photos">
      <div className="qm-le-sectionhead">
        <h4>Photos{photos.length > 0 ? <span className="qm-le-muted"> · {photos.length}</span> : null}</h4>
        <button
          type="button"
          className="qm-le-link"
          disabled={full || adding}
          title={full ? `A place can hold ${MAX_LOCATION_REFS} reference photos.` : "Add reference photos. JPG or PNG."}
          onClick={() => input.current?.click()}
        >
          {adding ? "Adding…" : "+ Add photo"}
        </button>
        <input ref={input} type="file" accept="image/jpeg,image/png" multiple hidden onChange={(e) => void add(e)} />
      </div>
      {notice ? (
        <p className="qm-le-error" role="alert">
          {notice}
        </p>
      ) : null}
      {photos.length === 0 ? (
        <p className="qm-le-empty">{noPhotosText(name)}</p>
      ) : (
        <ul className="qm-le-thumbs">
          {photos.map((p, i) => (
            <li key={p.key}>
              <button
                type="button"
                className="qm-le-thumb"
                aria-label={p.card ? p.card.title || "Photo card" : "Reference photo"}
                onClick={() => setOpen(i)}
              >
                <img src={p.photo} alt="" draggable={false} />
                {p.photo === profile.photo ? <span className="qm-le-mark">Main</span> : null}
              </button>
            </li>
          ))}
        </ul>
      )}
      {shown !== null ? (
        <Viewer engine={engine} name={name} photos={photos} index={shown} onIndex={setOpen} onClose={() => setOpen(null)} />
      ) : null}
    </section>
  );
}
