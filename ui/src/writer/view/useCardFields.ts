// The card's own fields the Beat Writer edits beside the prose: the title,
// Manuscript or Research, the synopsis (handed back once typing pauses) and
// the target word count (a whole number above 0, or none).

import { useEffect, useRef, useState } from "react";
import type { BeatWriterRequest } from "../model/beatWriterRequest";

const SYNOPSIS_DELAY_MS = 400;

/** The fields as shown and the changes that hand them back through the request. */
export function useCardFields(request: BeatWriterRequest) {
  const [title, setTitle] = useState(request.title ?? "");
  const [mode, setMode] = useState<"writing" | "research">(request.cardMode ?? "writing");
  const [synopsis, setSynopsis] = useState(request.synopsis ?? "");
  const [target, setTarget] = useState(request.wordCountTarget ? String(request.wordCountTarget) : "");

  const synopsisTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(
    () => () => {
      if (synopsisTimer.current) clearTimeout(synopsisTimer.current);
    },
    [],
  );

  const changeTitle = (text: string) => {
    const t = text.replace(/[\r\n]+/g, " ");
    setTitle(t);
    request.onTitleChange?.(t);
  };

  const changeMode = (next: "writing" | "research") => {
    setMode(next);
    request.onCardModeChange?.(next);
  };

  const changeSynopsis = (text: string) => {
    setSynopsis(text);
    if (synopsisTimer.current) clearTimeout(synopsisTimer.current);
    synopsisTimer.current = setTimeout(() => request.onSynopsisChange?.(text), SYNOPSIS_DELAY_MS);
  };

  const storeTarget = () => {
    const t = target.trim();
    const n = /^\d+$/.test(t) ? Number(t) : NaN;
    const value = Number.isSafeInteger(n) && n > 0 ? n : null;
    setTarget(value ? String(value) : "");
    request.onWordCountTargetChange?.(value);
  };

  const resetTarget = () => setTarget(request.wordCountTarget ? String(request.wordCountTarget) : "");

  return { title, changeTitle, mode, changeMode, synopsis, changeSynopsis, target, setTarget, storeTarget, resetTarget };
}
