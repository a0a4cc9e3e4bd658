// Saves a stem sheet into Downloads as a 3000 × 4000 PNG at 72 dpi.

import { useEffect, useState } from "react";
import { saveToDownloads } from "../../../bridge";
import { Icon } from "../../../kit/Icon";
import { sheetFileName, stemSheetPng } from "../index";

export interface StemSheetDownloadProps {
  text: string;
  color: string | null;
  font: string;
  /** How wide the sheet shows on screen, so the grid keeps its look. */
  shownWidth?: number;
}

type State = "idle" | "saving" | "saved" | "failed";

export function StemSheetDownload({ text, color, font, shownWidth }: StemSheetDownloadProps) {
  const [state, setState] = useState<State>("idle");
  useEffect(() => {
    if (state !== "saved") return;
    const t = setTimeout(() => setState("idle"), 3000);
    return () => clearTimeout(t);
  }, [state]);
  const empty = text.trim() === "";
  const save = async () => {
    setState("saving");
    try {
      const png = await stemSheetPng({ text, color, font, shownWidth });
      const saved = await saveToDownloads(png, sheetFileName(text), "image/png");
      setState(saved ? "saved" : "failed");
    } catch (err) {
      console.error("stem sheet:", err);
      setState("failed");
    }
  };
  const title = empty ? "Write the line first" : state === "failed" ? "Could not save. Try again" : "Download as a PNG, 3000 x 4000";
  return (
    <button
      type="button"
      className={`qm-stemsheet-download${state === "failed" ? " is-failed" : ""}`}
      disabled={empty || state === "saving"}
      title={title}
      aria-label={title}
      onClick={() => void save()}
    >
      {state === "saved" ? "✓" : <Icon name="download" />}
      {state === "failed" ? <span>Could not save. Try again</span> : null}
    </button>
  );
}
