// A step's screenshot: hidden until it has loaded, and dropped when it fails
// or has no width, so a missing picture leaves the text alone.

import { useState } from "react";

/** Props of `StepPicture`. */
export interface StepPictureProps {
  src: string;
  beside: boolean;
}

const BESIDE_MIN = 240;
const BESIDE_MAX = 420;

/** The width a picture beside its text is drawn at: half its own, within 240 to 420 px. */
export function besideWidth(naturalWidth: number): number {
  return Math.min(BESIDE_MAX, Math.max(BESIDE_MIN, Math.round(naturalWidth / 2)));
}

/** The picture of one step. */
export function StepPicture({ src, beside }: StepPictureProps) {
  const [state, setState] = useState<{ shown: false } | { shown: true; width: number } | { dropped: true }>({ shown: false });
  if ("dropped" in state) return null;
  return (
    <img
      className={beside ? "qm-guide-picture is-beside" : "qm-guide-picture"}
      src={src}
      alt=""
      hidden={!state.shown}
      style={state.shown && beside ? { width: besideWidth(state.width) } : undefined}
      onLoad={(e) => {
        const width = e.currentTarget.naturalWidth;
        setState(width > 0 ? { shown: true, width } : { dropped: true });
      }}
      onError={() => setState({ dropped: true })}
    />
  );
}
