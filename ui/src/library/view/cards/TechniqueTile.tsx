// A technique as a grid tile (3:4): its lens colour rising from the bottom,
// the name set as large as fits, the definition that scrolls on hover, and
// at the foot its number, places on the boards, category and SDT dots.

import { type CSSProperties, type KeyboardEvent } from "react";
import { pushRoute } from "../../../menu";
import { cardLensColor } from "../../model";
import { sdtStepsOf } from "../../sdt";
import { FavouriteHeart } from "../favourites/FavouriteHeart";
import { InArcBadge } from "../favourites/InArcBadge";
import { useFavourites } from "../favourites/FavouritesProviders";
import { FitTitle } from "./FitTitle";
import { ScrollingText } from "./ScrollingText";
import { SdtDots } from "./SdtDots";
import { TileBar } from "./CardParts";
import { useFavouriteToast } from "../favourites/FavouriteToast";
import "./cards.css";

/** What a tile or a row shows of a technique. */
export interface TechniqueItem {
  id: number;
  techniqueNumber: string;
  name: string;
  definition: string;
  categoryName: string;
  lensColor: string | null;
  pacingDelta?: string | null;
  cognitiveLoad?: string | null;
  powerSuspense?: number | null;
}

/** Props of `TechniqueTile`. */
export interface TechniqueTileProps {
  technique: TechniqueItem;
  onOpen(id: number): void;
  /** Shows the heart and the Favourite button. */
  showFavourite?: boolean;
}

/** Opens on Enter like a click. */
export function openOnEnter(open: () => void) {
  return (e: KeyboardEvent) => {
    if (e.key === "Enter" && e.target === e.currentTarget) {
      e.preventDefault();
      open();
    }
  };
}

/** A technique's grid tile. */
export function TechniqueTile({ technique: t, onOpen, showFavourite = false }: TechniqueTileProps) {
  const favourites = useFavourites();
  const toast = useFavouriteToast();
  const hearted = favourites.isFavourite(t.id);
  const open = () => onOpen(t.id);
  const style = { "--lens": cardLensColor(t) } as CSSProperties;
  return (
    <article
      className="qm-lib-tile"
      style={style}
      tabIndex={0}
      role="button"
      aria-label={t.name}
      onClick={open}
      onKeyDown={openOnEnter(open)}
    >
      {showFavourite ? <FavouriteHeart id={t.id} overlay className="qm-lib-tile-heart" /> : null}
      <FitTitle text={t.name} className="qm-lib-tile-title" />
      <ScrollingText text={t.definition} className="qm-lib-tile-def" />
      <footer className="qm-lib-tile-foot">
        <span className="qm-lib-tile-meta">
          <span className="qm-lib-tile-number">{t.techniqueNumber}</span>
          <InArcBadge cardId={t.id} onGoToPlanner={() => pushRoute("/planner")} />
          <span className="qm-lib-tile-category">{t.categoryName}</span>
        </span>
        <SdtDots steps={sdtStepsOf(t)} />
      </footer>
      <TileBar
        onOpen={open}
        saved={hearted}
        onToggleSaved={
          showFavourite
            ? (button) => {
                favourites.toggleFavourite(t.id);
                toast(button.getBoundingClientRect(), !hearted);
              }
            : undefined
        }
      />
    </article>
  );
}
