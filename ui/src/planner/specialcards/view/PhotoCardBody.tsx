// The Photo Card's picture frame: empty, it takes a dropped or chosen image;
// filled, it shows the framed picture with its type menu and the buttons to
// replace, reframe or remove it.

import { useEffect, useRef, useState, type DragEvent } from "react";
import { createPortal } from "react-dom";
import type { PhotoRecord } from "../../model";
import { PHOTO_TYPES, framedStyle } from "../model/photoFraming";
import { isImageFile, photoFromFile } from "../model/photoFromFile";
import { photoTargetOf, type PhotoTarget } from "../model/photoTargets";
import { AddToDialog } from "./AddToDialog";
import { FramingDialog, type Framing } from "./FramingDialog";

/** What the card's host can add a photo's subject to: the names it knows, and the adding. */
export interface PhotoAddTo {
  /** The project's names of a target, or null when the host cannot add to it. */
  names(target: PhotoTarget): readonly string[] | null;
  add(target: PhotoTarget, name: string): void;
}

interface Props {
  title: string;
  photo: PhotoRecord | null;
  onPhoto(photo: PhotoRecord | null): void;
  addTo?: PhotoAddTo;
}

/** A picture waiting in the framing dialog: a new one, or the stored one being reframed. */
interface Pending {
  dataUrl: string;
  start: Framing;
  isNew: boolean;
}

const CENTRED: Framing = { cropX: 0, cropY: 0, scale: 1 };

function TypeMenu({
  photo,
  open,
  setOpen,
  onType,
}: {
  photo: PhotoRecord;
  open: boolean;
  setOpen(o: boolean): void;
  onType(t: string | null): void;
}) {
  const box = useRef<HTMLSpanElement>(null);
  useEffect(() => {
    if (!open) return;
    const away = (e: MouseEvent) => {
      if (!box.current?.contains(e.target as Node)) setOpen(false);
    };
    document.addEventListener("mousedown", away);
    return () => document.removeEventListener("mousedown", away);
  }, [open, setOpen]);
  return (
    <span className="qm-photo-typebox" ref={box}>
      <button
        type="button"
        className="qm-text-button qm-photo-type"
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        {photo.subtitle ?? "Type ▾"}
      </button>
      {open ? (
        <div className="qm-photo-menu" role="menu">
          {photo.subtitle ? (
            <button type="button" role="menuitem" onClick={() => onType(null)}>
              Clear type
            </button>
          ) : null}
          {PHOTO_TYPES.map((t) => (
            <button key={t} type="button" role="menuitem" className={t === photo.subtitle ? "qm-on" : ""} onClick={() => onType(t)}>
              {t}
            </button>
          ))}
        </div>
      ) : null}
    </span>
  );
}

export function PhotoCardBody({ title, photo, onPhoto, addTo }: Props) {
  const chooser = useRef<HTMLInputElement>(null);
  const [over, setOver] = useState(false);
  const [pending, setPending] = useState<Pending | null>(null);
  const [viewing, setViewing] = useState(false);
  const [menu, setMenu] = useState(false);
  const [problem, setProblem] = useState<string | null>(null);
  const [asking, setAsking] = useState<{ target: PhotoTarget; names: readonly string[] } | null>(null);
  useEffect(() => {
    if (!viewing) return;
    const esc = (e: KeyboardEvent) => e.key === "Escape" && setViewing(false);
    document.addEventListener("keydown", esc);
    return () => document.removeEventListener("keydown", esc);
  }, [viewing]);

  const take = (file: File | undefined) => {
    if (!file) return;
    if (!isImageFile(file)) {
      setProblem("That file is not a picture.");
      return;
    }
    setProblem(null);
    photoFromFile(file).then(
      (dataUrl) => setPending({ dataUrl, start: CENTRED, isNew: true }),
      () => setProblem("This picture could not be read."),
    );
  };
  const dragHandlers = {
    onDragOver: (e: DragEvent) => {
      if (!e.dataTransfer.types.includes("Files")) return;
      e.preventDefault();
      e.stopPropagation();
      setOver(true);
    },
    onDragLeave: () => setOver(false),
    onDrop: (e: DragEvent) => {
      if (!e.dataTransfer.types.includes("Files")) return;
      e.preventDefault();
      e.stopPropagation();
      setOver(false);
      take(e.dataTransfer.files[0]);
    },
  };
  const setFraming = (f: Framing) => {
    if (!pending) return;
    const next: PhotoRecord = { dataUrl: pending.dataUrl, ...f, subtitle: photo?.subtitle ?? null };
    setPending(null);
    onPhoto(next);
    if (pending.isNew && !next.subtitle) setMenu(true);
  };

  return (
    <div className="qm-photo">
      <input
        ref={chooser}
        type="file"
        accept="image/*"
        hidden
        onChange={(e) => {
          take(e.target.files?.[0]);
          e.target.value = "";
        }}
      />
      {photo ? (
        <>
          <div
            className={`qm-photo-frame qm-photo-filled ${over ? "qm-photo-over" : ""}`}
            title="Click to view · drop to replace"
            onClick={() => setViewing(true)}
            {...dragHandlers}
          >
            <img src={photo.dataUrl} alt={photo.subtitle ?? "Photo"} draggable={false} style={framedStyle(photo)} />
            {over ? <span className="qm-photo-hint">Drop to replace</span> : null}
          </div>
          <div className="qm-photo-tools">
            <TypeMenu
              photo={photo}
              open={menu}
              setOpen={setMenu}
              onType={(t) => {
                setMenu(false);
                onPhoto({ ...photo, subtitle: t });
                const target = photoTargetOf(t);
                const names = target ? addTo?.names(target) : null;
                if (target && names) setAsking({ target, names });
              }}
            />
            <span className="qm-grow" />
            <button
              type="button"
              className="qm-icon-button"
              title="Replace photo"
              aria-label="Replace photo"
              onClick={() => chooser.current?.click()}
            >
              ⇄
            </button>
            <button
              type="button"
              className="qm-icon-button"
              title="Reframe photo"
              aria-label="Reframe photo"
              onClick={() => setPending({ dataUrl: photo.dataUrl, start: photo, isNew: false })}
            >
              ✥
            </button>
            <button type="button" className="qm-icon-button" title="Remove photo" aria-label="Remove photo" onClick={() => onPhoto(null)}>
              🗑
            </button>
          </div>
        </>
      ) : (
        <button
          type="button"
          className={`qm-photo-frame qm-photo-empty ${over ? "qm-photo-over" : ""}`}
          onClick={() => chooser.current?.click()}
          {...dragHandlers}
        >
          <span className="qm-photo-plus">⊕</span>
          <span>{over ? "Drop photo" : "Drop or click"}</span>
        </button>
      )}
      {problem ? (
        <p className="qm-photo-problem" role="alert">
          {problem}
        </p>
      ) : null}
      {asking ? (
        <AddToDialog
          target={asking.target}
          start={title.trim()}
          names={asking.names}
          onSkip={() => setAsking(null)}
          onAdd={(name) => {
            setAsking(null);
            addTo?.add(asking.target, name);
          }}
        />
      ) : null}
      {pending ? (
        <FramingDialog dataUrl={pending.dataUrl} start={pending.start} onSet={setFraming} onCancel={() => setPending(null)} />
      ) : null}
      {viewing && photo
        ? createPortal(
            <div className="qm-photo-view" onMouseDown={(e) => e.target === e.currentTarget && setViewing(false)}>
              <figure>
                <img src={photo.dataUrl} alt={photo.subtitle ?? "Photo"} />
                {photo.subtitle ? <figcaption>{photo.subtitle}</figcaption> : null}
              </figure>
              <button type="button" className="qm-photo-view-close" aria-label="Close" onClick={() => setViewing(false)}>
                ✕
              </button>
            </div>,
            document.body,
          )
        : null}
    </div>
  );
}
