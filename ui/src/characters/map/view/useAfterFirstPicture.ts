// False until the screen has shown the first picture of what is drawn once
// `drawn` turns true: work that can wait (lines, lists) starts then, as a
// transition, instead of holding back the frame that shows the nodes.

import { startTransition, useEffect, useState } from "react";

export function useAfterFirstPicture(drawn: boolean): boolean {
  const [shown, setShown] = useState(false);
  useEffect(() => {
    if (shown || !drawn) return;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const after = () => (timer = setTimeout(() => startTransition(() => setShown(true)), 0));
    // The frame callback comes just before the picture is painted; the task after it, once it has been.
    const frame = typeof requestAnimationFrame === "function" ? requestAnimationFrame(after) : (after(), undefined);
    return () => {
      if (frame !== undefined) cancelAnimationFrame(frame);
      clearTimeout(timer);
    };
  }, [shown, drawn]);
  return shown;
}
