// Parts the technique and psychology views share: a chain of steps joined by
// arrows, the bar a tile raises on hover, and what a card's frame shows
// while its record is on the way or did not come.

import type { MouseEvent } from "react";
import type { SdtSteps } from "../../sdt";
import { FavouriteHeart } from "../favourites/FavouriteHeart";
import { SdtPopover } from "./SdtPopover";
import "../../../kit/modal.css";
import "./cards.css";

/** Steps joined by "→" (how a technique works, a psychological chain). */
export function FlowSteps({ steps }: { steps: readonly string[] }) {
  return (
    <p className="qm-flow">
      {steps.map((s, i) => (
        <span key={i}>
          {i > 0 ? (
            <span className="qm-flow-arrow" aria-hidden="true">
              →
            </span>
          ) : null}
          <span className="qm-flow-step">{s}</span>
        </span>
      ))}
    </p>
  );
}

/** Props of `TileBar`. */
export interface TileBarProps {
  onOpen(): void;
  /** With a toggle, the Favourite / ✓ Saved button stands beside Preview. */
  saved?: boolean;
  onToggleSaved?(button: HTMLButtonElement): void;
}

/** The bar that rises at a tile's foot on hover. */
export function TileBar({ onOpen, saved = false, onToggleSaved }: TileBarProps) {
  const press = (act: (e: MouseEvent<HTMLButtonElement>) => void) => (e: MouseEvent<HTMLButtonElement>) => {
    e.stopPropagation();
    act(e);
  };
  return (
    <div className="qm-lib-tile-bar">
      <button type="button" title="Preview this card" onClick={press(onOpen)}>
        Preview
      </button>
      {onToggleSaved ? (
        <button
          type="button"
          className={saved ? "is-saved" : undefined}
          title={saved ? "Remove from favourites" : "Add to favourites"}
          onClick={press((e) => onToggleSaved(e.currentTarget))}
        >
          {saved ? "✓ Saved" : "Favourite"}
        </button>
      ) : null}
    </div>
  );
}

/** Props of `FrameState`. */
export interface FrameStateProps {
  failed: { error: string; retry(): void } | null;
}

/** "Loading..." in a card's frame, or why the card could not be loaded with a way to try again. */
export function FrameState({ failed }: FrameStateProps) {
  if (failed === null) return <div className="qm-lib-frame-note">Loading...</div>;
  return (
    <div className="qm-lib-frame-note" role="alert">
      <p>This card could not be loaded.</p>
      <p className="qm-muted">{failed.error}</p>
      <button type="button" className="qm-button" onClick={failed.retry}>
        Try again
      </button>
    </div>
  );
}

/** Props of `FullCardActions`. */
export interface FullCardActionsProps {
  id: number;
  kind: "technique" | "psych";
  steps: SdtSteps;
  onClose?: () => void;
}

/** The full card's corner: close, the SDT summary and the heart. */
export function FullCardActions({ id, kind, steps, onClose }: FullCardActionsProps) {
  return (
    <div className="qm-full-actions">
      {onClose ? (
        <button type="button" className="qm-round" aria-label="Close" onClick={onClose}>
          ×
        </button>
      ) : null}
      <SdtPopover steps={steps} />
      <FavouriteHeart id={id} kind={kind} />
    </div>
  );
}

/** The full card's lead: the definition and the other names it goes by. */
export function FullCardLead({ definition, aliases }: { definition: string; aliases: readonly string[] }) {
  return (
    <>
      {definition ? <p className="qm-full-def">{definition}</p> : null}
      {aliases.length > 0 ? <p className="qm-full-aliases">Also known as {aliases.join(" · ")}</p> : null}
    </>
  );
}
