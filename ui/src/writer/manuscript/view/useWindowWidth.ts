// The window's width, which decides how wide the index and the scene panel are.

import { useEffect, useState } from "react";

/** The window's inner width, following resizes. */
export function useWindowWidth(): number {
  const [windowWidth, setWindowWidth] = useState(() => (typeof window === "undefined" ? 1280 : window.innerWidth));

  useEffect(() => {
    const onResize = () => setWindowWidth(window.innerWidth);
    window.addEventListener("resize", onResize);
    return () => window.removeEventListener("resize", onResize);
  }, []);

  return windowWidth;
}
