// A psychology card fetched whole by its id and shown over the page; a click
// outside or Escape closes it. A card that cannot be fetched says so.

import { useEffect } from "react";
import { readPsychCard } from "../../model";
import { useLibraryAnswer } from "../data/LibraryData";
import { useLockedScroll } from "../cards/TechniqueModal";
import { PsychFullCard } from "./PsychFullCard";
import { FrameState } from "../cards/CardParts";
import "./psychology.css";

/** The first card of a by-ids answer ({data: [card]}). */
export function firstPsychCard(json: unknown) {
  const data = json !== null && typeof json === "object" ? (json as { data?: unknown }).data : null;
  return Array.isArray(data) ? readPsychCard(data[0]) : null;
}

/** Props of `PsychCardOverlay`. */
export interface PsychCardOverlayProps {
  id: number;
  onClose(): void;
}

/** The full psychology card over a dimmed page. */
export function PsychCardOverlay({ id, onClose }: PsychCardOverlayProps) {
  const answer = useLibraryAnswer("/api/psych-cards/by-ids", firstPsychCard, JSON.stringify({ ids: [id] }));
  useLockedScroll();
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape") onClose();
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [onClose]);

  return (
    <div className="qm-lib-modal" role="dialog" aria-modal="true" aria-label={answer.data?.title ?? "Psychology card"} onClick={onClose}>
      <div className="qm-lib-modal-stage" onClick={(e) => e.stopPropagation()}>
        <div className="qm-lib-frame qm-lib-frame-psych">
          {answer.status === "ready" ? (
            <PsychFullCard card={answer.data} onClose={onClose} />
          ) : (
            <FrameState failed={answer.status === "failed" ? answer : null} />
          )}
        </div>
      </div>
    </div>
  );
}
