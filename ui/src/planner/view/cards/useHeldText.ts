// A card's text fields keep their own copy while the writer types and hand
// it to the board 400 ms after the last keystroke (and at once on leaving the
// field); a new value from outside replaces the copy.

import { useCallback, useEffect, useRef, useState } from "react";

/** The delay between the last keystroke in a card field and the board's update. */
export const CARD_FIELD_DELAY_MS = 400;

/** The held copy of a text, its setter, and `flush` to hand it over now. */
export function useHeldText(
  outside: string,
  commit: (text: string) => void,
  delay = CARD_FIELD_DELAY_MS,
): [string, (t: string) => void, () => void] {
  const [text, setText] = useState(outside);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const pending = useRef<string | null>(null);
  const commitRef = useRef(commit);
  commitRef.current = commit;

  useEffect(() => {
    if (pending.current === null) setText(outside);
  }, [outside]);

  const flush = useCallback(() => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = null;
    const value = pending.current;
    pending.current = null;
    if (value !== null) commitRef.current(value);
  }, []);

  const change = useCallback(
    (t: string) => {
      setText(t);
      pending.current = t;
      if (timer.current) clearTimeout(timer.current);
      timer.current = setTimeout(flush, delay);
    },
    [delay, flush],
  );

  // A card that goes away still hands over what was typed.
  useEffect(() => flush, [flush]);
  return [text, change, flush];
}
