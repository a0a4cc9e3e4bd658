// The small label that answers a heart: "Saved to favourites" or "Removed
// from favourites", centred on the pressed button, gone 1300 ms after the
// last press. One per window, so it outlives a card that un-hearting removes.

import { createContext, useCallback, useContext, useEffect, useRef, useState, type ReactNode } from "react";
import { createPortal } from "react-dom";
import "./favourites.css";

/** How long the toast stays after the last press. */
export const TOAST_MS = 1300;
const GAP_PX = 8;
const BOTTOM_ROOM_PX = 90;

interface Toast {
  text: string;
  x: number;
  y: number;
  above: boolean;
}

type ShowToast = (button: DOMRect, saved: boolean) => void;

const ToastContext = createContext<ShowToast>(() => {});

/** Where the toast of a press on `button` stands: under it, or over it near the window's bottom. */
export function toastPlace(
  button: Pick<DOMRect, "left" | "width" | "top" | "bottom">,
  windowHeight: number,
): { x: number; y: number; above: boolean } {
  const above = windowHeight - button.top <= BOTTOM_ROOM_PX;
  return { x: button.left + button.width / 2, y: above ? button.top - GAP_PX : button.bottom + GAP_PX, above };
}

/** Holds the window's favourite toast. */
export function FavouriteToastProvider({ children }: { children: ReactNode }) {
  const [toast, setToast] = useState<Toast | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);

  useEffect(
    () => () => {
      if (timer.current !== null) clearTimeout(timer.current);
    },
    [],
  );

  const show = useCallback<ShowToast>((button, saved) => {
    setToast({ text: saved ? "Saved to favourites" : "Removed from favourites", ...toastPlace(button, window.innerHeight) });
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = setTimeout(() => setToast(null), TOAST_MS);
  }, []);

  return (
    <ToastContext.Provider value={show}>
      {children}
      {toast
        ? createPortal(
            <div
              className={`qm-fav-toast${toast.above ? " is-above" : ""}`}
              role="status"
              style={{ left: toast.x, top: toast.y }}
              data-testid="favourite-toast"
            >
              <span aria-hidden="true">♥</span> {toast.text}
            </div>,
            document.body,
          )
        : null}
    </ToastContext.Provider>
  );
}

/** Shows the favourite toast for a press on a button. */
export function useFavouriteToast(): ShowToast {
  return useContext(ToastContext);
}
