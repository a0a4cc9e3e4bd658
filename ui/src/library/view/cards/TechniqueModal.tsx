// A technique over the page: fetched by id, shown full in a 3:4 frame over a
// blurred backdrop, with Escape and the arrow keys, related techniques shown
// in place, and the places it already has on the boards below it.

import { useEffect, useState, type CSSProperties } from "react";
import { pushRoute } from "../../../menu";
import { useTheme } from "../../../settings/hooks";
import { cardLensColor, readTechnique, usageSlotLabel } from "../../model";
import { useLibraryAnswer } from "../data/LibraryData";
import { useArcContext } from "../favourites/FavouritesProviders";
import { StepButton, TechniqueFullCard } from "./TechniqueFullCard";
import { FrameState } from "./CardParts";
import "./cards.css";

/** Props of `TechniqueModal`. */
export interface TechniqueModalProps {
  id: number;
  onClose(): void;
  onPrevious?: (() => void) | null;
  onNext?: (() => void) | null;
  dark?: boolean;
}

/** The record of one technique's answer ("/api/techniques/<id>" answers it bare or as {data}). */
export function techniqueOfAnswer(json: unknown) {
  const data = json !== null && typeof json === "object" && "data" in json ? (json as { data: unknown }).data : json;
  return readTechnique(data);
}

/** The page behind does not scroll while a modal is open. */
export function useLockedScroll(): void {
  useEffect(() => {
    const body = document.body;
    const before = body.style.overflow;
    body.style.overflow = "hidden";
    return () => {
      body.style.overflow = before;
    };
  }, []);
}

/** The technique modal. */
export function TechniqueModal({ id, onClose, onPrevious, onNext, dark }: TechniqueModalProps) {
  const [shown, setShown] = useState(id);
  useEffect(() => setShown(id), [id]);
  const answer = useLibraryAnswer(`/api/techniques/${shown}`, techniqueOfAnswer);
  const theme = useTheme().theme;
  const isDark = dark === true || theme === "obsidian";
  const usages = useArcContext().getUsages(shown);
  useLockedScroll();

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape") {
        e.stopPropagation();
        onClose();
      } else if (e.key === "ArrowLeft" && onPrevious) onPrevious();
      else if (e.key === "ArrowRight" && onNext) onNext();
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [onClose, onPrevious, onNext]);

  const technique = answer.status === "ready" ? answer.data : null;
  const stepping = onPrevious !== undefined || onNext !== undefined;
  return (
    <div className="qm-lib-modal" role="dialog" aria-modal="true" aria-label={technique?.name ?? "Technique"} onClick={onClose}>
      <div className="qm-lib-modal-stage" onClick={(e) => e.stopPropagation()}>
        {stepping ? <StepButton side="previous" step={onPrevious ?? null} /> : null}
        <div
          className={`qm-lib-frame${isDark ? " qm-look-dark" : ""}`}
          style={technique ? ({ "--lens": cardLensColor(technique) } as CSSProperties) : undefined}
        >
          {technique ? (
            <TechniqueFullCard
              technique={technique}
              dark={isDark}
              onClose={onClose}
              onOpenRelated={setShown}
              onSearchQuality={(q) => {
                onClose();
                pushRoute(`/archive?q=${encodeURIComponent(q)}`);
              }}
            />
          ) : (
            <FrameState failed={answer.status === "failed" ? answer : null} />
          )}
        </div>
        {stepping ? <StepButton side="next" step={onNext ?? null} /> : null}
        {usages.length > 0 ? (
          <div className="qm-lib-usages">
            <h5>In your arc</h5>
            {usages.map((u, i) => (
              <a
                key={`${u.plannerId}:${u.slotIndex}:${i}`}
                href="/planner"
                onClick={(e) => {
                  e.preventDefault();
                  onClose();
                  pushRoute("/planner");
                }}
              >
                {usageSlotLabel(u)} <span className="qm-muted">· {u.plannerName}</span>
              </a>
            ))}
          </div>
        ) : null}
      </div>
    </div>
  );
}
