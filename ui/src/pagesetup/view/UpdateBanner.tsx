// The release notice on screen: a bar above the page when a newer release
// is available, a full-window overlay when the running one is no longer
// supported. Asks the service in the settings once per page load and shows
// nothing until an offer is known; every failure on the way shows nothing.

import { useEffect, useRef, useState } from "react";
import { APP_VERSION } from "../../bridge";
import { useAppSettings } from "../../settings/hooks";
import type { UpdateOffer } from "../model/updateOffer";
import { fetchUpdateOffer, quitAndDownload } from "../releaseNotice";
import { serviceOrigin } from "../onlineService";
import "./UpdateBanner.css";

export interface Props {
  /** Finds the offer of the service at an origin; the page's own asks it once per page load. */
  findOffer?: (origin: string) => Promise<UpdateOffer | null>;
  /** Opens the download and closes the main window; the page's own goes through the shell. */
  download?: (offer: UpdateOffer) => Promise<unknown>;
}

const asked = new Map<string, Promise<UpdateOffer | null>>();

function pageFindOffer(origin: string): Promise<UpdateOffer | null> {
  let offer = asked.get(origin);
  if (!offer) {
    offer = fetchUpdateOffer(origin);
    asked.set(origin, offer);
  }
  return offer;
}

const pageDownload = (offer: UpdateOffer) => quitAndDownload(offer, serviceOrigin());

/** The update bar or the Update Required overlay, mounted once by the root layout. */
export function UpdateBanner({ findOffer = pageFindOffer, download = pageDownload }: Props) {
  // On a first launch the service arrives from the settings file a moment after the page loads.
  const origin = useAppSettings().service.origin;
  const [offer, setOffer] = useState<UpdateOffer | null>(null);
  const [dismissed, setDismissed] = useState(false);
  const [opening, setOpening] = useState(false);
  const overlayButton = useRef<HTMLButtonElement>(null);

  useEffect(() => {
    if (origin === "") return;
    let live = true;
    void findOffer(origin).then((found) => {
      if (live) setOffer(found);
    });
    return () => {
      live = false;
    };
    // Asked for each service the page learns, not for each new props object.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [origin]);

  const required = offer?.required === true;
  useEffect(() => {
    // The overlay's one button takes the focus, so the keyboard never reaches the page under it.
    if (required) overlayButton.current?.focus();
  }, [required]);

  if (!offer) return null;

  const onDownload = () => {
    if (opening) return;
    setOpening(true);
    void download(offer).finally(() => setOpening(false));
  };

  if (offer.required) {
    return (
      <div
        className="qm-update-overlay"
        role="alertdialog"
        aria-modal="true"
        aria-labelledby="qm-update-title"
        onKeyDown={(e) => {
          if (e.key !== "Tab") return;
          e.preventDefault();
          overlayButton.current?.focus();
        }}
      >
        <div className="qm-update-card">
          <h2 id="qm-update-title" className="qm-update-title">
            Update Required
          </h2>
          <p className="qm-update-text">
            Quillmere {offer.version} is now available. Your current version ({APP_VERSION}) is no longer supported. Please download the
            latest version to continue.
          </p>
          <button ref={overlayButton} type="button" className="qm-update-button" onClick={onDownload} disabled={opening}>
            Quit & Download {offer.version} →
          </button>
          <p className="qm-update-note">Your stories are saved and will be waiting for you.</p>
        </div>
      </div>
    );
  }

  if (dismissed) return null;
  return (
    <div className="qm-update-bar" data-update-banner="" role="status">
      <span className="qm-update-bar-text">
        <strong>Quillmere {offer.version} is available.</strong> You're on {APP_VERSION}.
      </span>
      <button type="button" className="qm-update-link" onClick={onDownload} disabled={opening}>
        Quit & download the latest version →
      </button>
      <button type="button" className="qm-update-dismiss" aria-label="Dismiss update notice" onClick={() => setDismissed(true)}>
        ✕
      </button>
    </div>
  );
}
