// A technique as a list row, and as a quick-scan entry (number over name).

import type { CSSProperties } from "react";
import { pushRoute } from "../../../menu";
import { cardLensColor } from "../../model";
import { FavouriteHeart } from "../favourites/FavouriteHeart";
import { InArcBadge } from "../favourites/InArcBadge";
import { openOnEnter, type TechniqueItem } from "./TechniqueTile";
import "./cards.css";

const ROW_DEFINITION = 130;

/** A definition cut to 130 characters with "…". */
export function rowDefinition(text: string): string {
  return text.length > ROW_DEFINITION ? `${text.slice(0, ROW_DEFINITION).trimEnd()}…` : text;
}

/** Props of `TechniqueRow`. */
export interface TechniqueRowProps {
  technique: TechniqueItem;
  onOpen(id: number): void;
  showFavourite?: boolean;
  /** A tag shown beside the category (the page's own label). */
  categoryTag?: string;
}

/** A technique's list row. */
export function TechniqueRow({ technique: t, onOpen, showFavourite = false, categoryTag }: TechniqueRowProps) {
  const open = () => onOpen(t.id);
  return (
    <div
      className="qm-lib-row"
      style={{ "--lens": cardLensColor(t) } as CSSProperties}
      role="button"
      tabIndex={0}
      onClick={open}
      onKeyDown={openOnEnter(open)}
    >
      <div className="qm-lib-row-main">
        <span className="qm-lib-row-name">{t.name}</span>
        <span className="qm-lib-row-meta">
          {[t.techniqueNumber, t.categoryName, categoryTag].filter(Boolean).join(" · ")}
          <InArcBadge cardId={t.id} onGoToPlanner={() => pushRoute("/planner")} />
        </span>
        <span className="qm-lib-row-def">{rowDefinition(t.definition)}</span>
      </div>
      {showFavourite ? <FavouriteHeart id={t.id} /> : null}
      <span className="qm-lib-row-go" aria-hidden="true">
        →
      </span>
    </div>
  );
}

/** Props of `QuickScanEntry`. */
export interface QuickScanEntryProps {
  technique: Pick<TechniqueItem, "id" | "techniqueNumber" | "name" | "lensColor">;
  onOpen(id: number): void;
}

/** A technique as a quick-scan entry. */
export function QuickScanEntry({ technique: t, onOpen }: QuickScanEntryProps) {
  return (
    <button
      type="button"
      className="qm-scan"
      style={t.lensColor ? { borderLeftColor: t.lensColor } : undefined}
      onClick={() => onOpen(t.id)}
    >
      <span className="qm-scan-number">{t.techniqueNumber}</span>
      <span className="qm-scan-name">{t.name}</span>
    </button>
  );
}
