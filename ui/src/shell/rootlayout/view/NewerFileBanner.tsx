// The banner over a project saved by a newer version: what it holds that
// this version does not know stays in the file but does not show, so the
// writer is told, and offered the newer version.

import { useEffect, useState } from "react";
import { listen } from "../../../bridge";
import { NEWER_FILE_EVENT } from "../../../project/record";
import { newerFileHeadline, newerFileNoticeOf, type NewerFileNotice } from "../model";
import "./banners.css";

/** Props of `NewerFileBanner`. */
export interface NewerFileBannerProps {
  /** The service's download page ("" when none is known: the link is left out). */
  downloadPage: () => string;
  /** Opens an address in the browser; false or a throw when it could not. */
  openUrl: (url: string) => Promise<boolean>;
}

/** Shows while the open project was saved by a newer version, until dismissed or another project opens. */
export function NewerFileBanner({ downloadPage, openUrl }: NewerFileBannerProps) {
  const [notice, setNotice] = useState<NewerFileNotice | null>(null);

  useEffect(() => listen<unknown>(NEWER_FILE_EVENT, (detail) => setNotice(newerFileNoticeOf(detail))), []);

  if (!notice) return null;
  const page = downloadPage();
  const getLatest = async () => {
    try {
      if (!(await openUrl(page))) throw new Error("the browser could not be asked");
    } catch (err) {
      console.error("[NewerFileBanner] could not open the download page:", err);
    }
  };

  return (
    <div className="qm-newer-file-banner" data-update-banner="" role="status">
      <span className="qm-newer-file-text">{newerFileHeadline(notice)} Some of its changes won&apos;t show until you update.</span>
      {page !== "" ? (
        <button type="button" className="qm-banner-link" onClick={() => void getLatest()}>
          Get the latest version →
        </button>
      ) : null}
      <button type="button" className="qm-banner-close" aria-label="Dismiss this notice" onClick={() => setNotice(null)}>
        ✕
      </button>
    </div>
  );
}
