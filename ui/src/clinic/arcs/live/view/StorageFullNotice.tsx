// The notice that browser storage is full, raised by the board list's writes;
// it stands for 8 seconds unless closed.

import { useEffect, useState, type ReactNode } from "react";
import { QUOTA_EXCEEDED_EVENT } from "../../../../planner/model";
import { STORAGE_FULL_TEXT } from "../model";

const SHOWN_MS = 8000;

export function StorageFullNotice() {
  const [at, setAt] = useState<number | null>(null);
  useEffect(() => {
    const raise = () => setAt(Date.now());
    window.addEventListener(QUOTA_EXCEEDED_EVENT, raise);
    return () => window.removeEventListener(QUOTA_EXCEEDED_EVENT, raise);
  }, []);
  useEffect(() => {
    if (at === null) return;
    const gone = setTimeout(() => setAt(null), SHOWN_MS);
    return () => clearTimeout(gone);
  }, [at]);
  if (at === null) return null;
  return (
    <div className="qm-live-storage" role="alert">
      <span>{STORAGE_FULL_TEXT}</span>
      <button type="button" aria-label="Close" onClick={() => setAt(null)}>
        ✕
      </button>
    </div>
  );
}

/** Around every page: the notice shows wherever the writer is. */
export function StorageFullProvider({ children }: { children: ReactNode }) {
  return (
    <>
      {children}
      <StorageFullNotice />
    </>
  );
}
