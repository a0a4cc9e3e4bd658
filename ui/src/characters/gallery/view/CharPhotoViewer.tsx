// A character's photo over the whole window: Escape closes it, the arrow
// keys and ‹ › step round the gallery; the photo can become the main one,
// be shown in its track (a card of the active board), or be removed after
// a question.

import { useEffect, useRef } from "react";
import { createPortal } from "react-dom";
import "../../../kit/modal.css";
import { removalQuestion, viewerSubtitle, type CharacterPhoto } from "../model";

export interface CharPhotoViewerProps {
  name: string;
  photos: readonly CharacterPhoto[];
  index: number;
  mainPhoto: string | null;
  /** The board the planner shows: only its cards can be shown in their track. */
  activeBoardId: string;
  /** True while the removal question is asked. */
  asking: boolean;
  onIndex(index: number): void;
  onAsk(asking: boolean): void;
  onClose(): void;
  onUseAsMain(photo: CharacterPhoto): void;
  onShowInTrack(photo: CharacterPhoto): void;
  onRemove(photo: CharacterPhoto): void;
}

export function CharPhotoViewer(props: CharPhotoViewerProps) {
  const { name, photos, index, mainPhoto, activeBoardId, asking, onIndex, onAsk, onClose } = props;
  const root = useRef<HTMLDivElement>(null);
  const n = photos.length;
  const photo = photos[Math.min(index, n - 1)];

  const confirm = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    const before = document.activeElement as HTMLElement | null;
    return () => {
      if (before && document.contains(before)) before.focus();
    };
  }, []);
  // The question takes the focus; without it the viewer keeps it, so its keys still work.
  useEffect(() => {
    if (asking) confirm.current?.focus();
    else if (!root.current?.contains(document.activeElement)) root.current?.focus();
  }, [asking, index]);

  const step = (by: number) => {
    onAsk(false);
    onIndex((index + by + n) % n);
  };
  // The keys are read on the window, so they work wherever the focus went (a button that became disabled lets it go),
  // and they belong to the viewer while it is open, not to the board behind it.
  const keys = useRef({ onClose, step, n });
  keys.current = { onClose, step, n };
  useEffect(() => {
    const onKey = (e: globalThis.KeyboardEvent) => {
      const { onClose: close, step: go, n: count } = keys.current;
      const act =
        e.key === "Escape" ? close : count < 2 ? null : e.key === "ArrowLeft" ? () => go(-1) : e.key === "ArrowRight" ? () => go(1) : null;
      if (!act) return;
      e.preventDefault();
      e.stopPropagation();
      act();
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, []);

  if (!photo) return null;
  const isMain = mainPhoto === photo.photo;
  const inTrack = !photo.ref && photo.boardId === activeBoardId;

  return createPortal(
    <div ref={root} className="qm-photoviewer" role="dialog" aria-modal="true" aria-label={name} tabIndex={-1}>
      <header className="qm-photoviewer-head">
        <div className="qm-photoviewer-titles">
          <h2 className="qm-photoviewer-name">{name}</h2>
          <p className="qm-photoviewer-sub">{viewerSubtitle(photo, index, n)}</p>
        </div>
        <button type="button" className="qm-photoviewer-close" title="Close (Esc)" aria-label="Close (Esc)" onClick={onClose}>
          ×
        </button>
      </header>
      <div className="qm-photoviewer-stage">
        {n > 1 ? (
          <button type="button" className="qm-photoviewer-step" aria-label="Previous photo" onClick={() => step(-1)}>
            ‹
          </button>
        ) : null}
        <img className="qm-photoviewer-img" src={photo.photo} alt="" draggable={false} />
        {n > 1 ? (
          <button type="button" className="qm-photoviewer-step" aria-label="Next photo" onClick={() => step(1)}>
            ›
          </button>
        ) : null}
      </div>
      <footer className="qm-photoviewer-foot">
        {asking ? (
          <div className="qm-photoviewer-ask" role="alertdialog" aria-label="Remove photo">
            <p>{removalQuestion(photo, name, isMain)}</p>
            <button type="button" className="qm-button" onClick={() => onAsk(false)}>
              Cancel
            </button>
            <button type="button" ref={confirm} className="qm-button qm-photoviewer-danger" onClick={() => props.onRemove(photo)}>
              Remove
            </button>
          </div>
        ) : (
          <div className="qm-photoviewer-actions">
            <button type="button" className="qm-button" disabled={isMain} onClick={() => props.onUseAsMain(photo)}>
              {isMain ? "Main photo" : "Use as main photo"}
            </button>
            {inTrack ? (
              <button type="button" className="qm-button" onClick={() => props.onShowInTrack(photo)}>
                Show in track
              </button>
            ) : null}
            <button type="button" className="qm-button qm-photoviewer-danger" onClick={() => onAsk(true)}>
              Remove
            </button>
          </div>
        )}
      </footer>
    </div>,
    document.body,
  );
}
