// What's New: the list of recent features beside the selected one's picture
// and text. It opens at launch until its notes for this version are closed
// with "Don't show this again at launch" ticked, and whenever the menu asks.

import { useEffect, useId, useRef, useState, type MouseEvent } from "react";
import { APP_VERSION } from "../../../bridge";
import { keepTabInside } from "../../../kit/focusTrap";
import { pageStorage, type KeyValueStorage } from "../../../kit/storage";
import { recordWhatsNewClosed, whatsNewAtLaunch, WHATS_NEW, WHATS_NEW_FALLBACK, type WhatsNewEntry } from "../model";
import "./whatsNew.css";

/** Props of `WhatsNew`. */
export interface WhatsNewProps {
  /** Counts the menu's requests: each new value opens the dialog at its first entry. */
  openRequests?: number;
  /** Where the flags live (the page's storage unless given). */
  storage?: KeyValueStorage | null;
  entries?: readonly WhatsNewEntry[];
  version?: string;
}

/** The What's New dialog of the root layout; draws nothing while closed. */
export function WhatsNew({ openRequests = 0, storage, entries = WHATS_NEW, version = APP_VERSION }: WhatsNewProps) {
  const store = storage === undefined ? pageStorage() : storage;
  // Decided in the first render, so the dialog is on the page with the first frame and never flashes in.
  const [launch] = useState(() => whatsNewAtLaunch(store, version));
  const [open, setOpen] = useState(entries.length > 0 && launch.open);
  const [hideTicked, setHideTicked] = useState(launch.hideTicked);
  const [selected, setSelected] = useState(0);
  const [brokenImages, setBrokenImages] = useState<ReadonlySet<string>>(() => new Set());
  const [handledRequests, setHandledRequests] = useState(openRequests);
  const titleId = useId();

  if (openRequests !== handledRequests) {
    setHandledRequests(openRequests);
    if (entries.length > 0) {
      setSelected(0);
      setOpen(true);
    }
  }

  const close = () => {
    setOpen(false);
    recordWhatsNewClosed(store, version, hideTicked);
  };
  const closeRef = useRef(close);
  closeRef.current = close;
  // A press that began inside the card and ended on the backdrop is not a click on the backdrop.
  const pressedBackdrop = useRef(false);
  const beginRef = useRef<HTMLButtonElement>(null);

  // While open, the focus stays in the dialog; on closing it goes back where it was.
  useEffect(() => {
    if (!open) return;
    const before = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    beginRef.current?.focus();
    return () => before?.focus();
  }, [open]);

  useEffect(() => {
    if (!open) return;
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape") return;
      // The dialog sits over the page, so the page's own Escape handlers do not see this one.
      e.preventDefault();
      e.stopPropagation();
      closeRef.current();
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [open]);

  if (!open) return null;
  const entry = entries[Math.min(selected, entries.length - 1)]!;
  const picture = brokenImages.has(entry.image) ? WHATS_NEW_FALLBACK : entry.image;

  const onBackdropDown = (e: MouseEvent<HTMLDivElement>) => {
    pressedBackdrop.current = e.target === e.currentTarget;
  };
  const onBackdropClick = (e: MouseEvent<HTMLDivElement>) => {
    if (pressedBackdrop.current && e.target === e.currentTarget) close();
    pressedBackdrop.current = false;
  };

  return (
    <div className="qr-whats-new-backdrop" onMouseDown={onBackdropDown} onClick={onBackdropClick}>
      <div
        className="qr-whats-new"
        role="dialog"
        aria-modal="true"
        aria-labelledby={titleId}
        onKeyDown={(e) => keepTabInside(e, e.currentTarget)}
      >
        <div className="qr-whats-new-side">
          <div className="qr-whats-new-head">
            <img className="qr-whats-new-logo" src="/quillmere-logo.png" alt="" width={54} height={54} />
            <div>
              <h2 id={titleId} className="qr-whats-new-heading">
                New Updates
              </h2>
              <div className="qr-whats-new-version">v {version}</div>
            </div>
          </div>
          <ul className="qr-whats-new-list" aria-label="What's new">
            {entries.map((e, i) => (
              <li key={e.title}>
                <button
                  type="button"
                  className={i === selected ? "qr-whats-new-item is-selected" : "qr-whats-new-item"}
                  aria-current={i === selected ? "true" : undefined}
                  onClick={() => setSelected(i)}
                >
                  {e.title}
                </button>
              </li>
            ))}
          </ul>
          <label className="qr-whats-new-hide">
            <input type="checkbox" checked={hideTicked} onChange={(e) => setHideTicked(e.target.checked)} />
            Don&apos;t show this again at launch
          </label>
        </div>
        <div className="qr-whats-new-main">
          <div className="qr-whats-new-picture">
            <img
              key={picture}
              src={picture}
              alt=""
              onError={() => {
                if (picture !== WHATS_NEW_FALLBACK) setBrokenImages((s) => new Set(s).add(entry.image));
              }}
            />
          </div>
          <div className="qr-whats-new-text">
            <h3 className="qr-whats-new-title">{entry.title}</h3>
            <p className="qr-whats-new-body">{entry.body}</p>
            <div className="qr-whats-new-actions">
              <button ref={beginRef} type="button" className="qr-whats-new-begin" onClick={close}>
                Begin
              </button>
            </div>
          </div>
        </div>
      </div>
    </div>
  );
}
