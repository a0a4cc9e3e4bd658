// The guide window's Keep on top toggle: shows the stored choice, stores a
// new one for every toggle on the page, and asks the window to follow it.

import { useEffect, useState } from "react";
import { setAlwaysOnTop } from "../../bridge";
import type { KeyValueStorage } from "../../kit/storage";
import { followKeepOnTop, keepOnTopTitle, readKeepOnTop, storeKeepOnTop } from "../model";

/** Props of `KeepOnTopToggle`. */
export interface KeepOnTopToggleProps {
  storage: KeyValueStorage;
  /** Asks the window to stay on top or not; false when it refused (the failure is already logged). */
  keepOnTop?: (on: boolean) => Promise<boolean>;
}

/** The toggle. */
export function KeepOnTopToggle({ storage, keepOnTop = setAlwaysOnTop }: KeepOnTopToggleProps) {
  const [on, setOn] = useState(() => readKeepOnTop(storage));
  useEffect(() => followKeepOnTop(setOn), []);
  return (
    <button
      type="button"
      className={`qm-guide-ontop${on ? " is-on" : ""}`}
      aria-pressed={on}
      title={keepOnTopTitle(on)}
      onClick={() => {
        storeKeepOnTop(storage, !on);
        void keepOnTop(!on);
      }}
    >
      <svg className="qm-guide-ontop-pin" viewBox="0 0 16 16" width="14" height="14" aria-hidden="true">
        <path d="M6 1.5h4l-.6 4.2 2.6 2.3v1.5H8.7L8 15l-.7-5.5H4V8l2.6-2.3z" fill="currentColor" />
      </svg>
      Keep on top
    </button>
  );
}
