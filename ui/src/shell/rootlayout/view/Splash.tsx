// The launch splash: the logo, the name and the version over the whole
// window for two seconds, then a short fade. It follows the system's colour
// preference rather than the app's theme, which is not known this early.

import { useEffect, useState } from "react";
import { APP_VERSION } from "../../../bridge";
import "./splash.css";

/** When the splash starts fading, and when it is removed, in milliseconds after mount. */
export const SPLASH_FADE_AT_MS = 2000;
export const SPLASH_GONE_AT_MS = 2400;

/** Props of `Splash`. */
export interface SplashProps {
  /** True in a window that shows no splash (the How-to Guide). */
  skip?: boolean;
}

/** The splash of a window's first load; gone at once when skipped. */
export function Splash({ skip = false }: SplashProps) {
  const [phase, setPhase] = useState<"shown" | "fading" | "gone">(skip ? "gone" : "shown");

  useEffect(() => {
    if (skip) return;
    const fade = window.setTimeout(() => setPhase("fading"), SPLASH_FADE_AT_MS);
    const gone = window.setTimeout(() => setPhase("gone"), SPLASH_GONE_AT_MS);
    return () => {
      window.clearTimeout(fade);
      window.clearTimeout(gone);
    };
  }, [skip]);

  if (phase === "gone") return null;
  return (
    <div className={phase === "fading" ? "qr-splash is-fading" : "qr-splash"} role="presentation" data-splash={phase}>
      <img className="qr-splash-logo-light" src="/quillmere-logo.png" alt="" width={140} height={140} />
      <img className="qr-splash-logo-dark" src="/quillmere-logo-dark.png" alt="" width={140} height={140} />
      <div className="qr-splash-name">Quillmere</div>
      <div className="qr-splash-ver">v{APP_VERSION}</div>
    </div>
  );
}
