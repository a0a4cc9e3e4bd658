// The heart every card view carries: outline when not hearted, a filled rose
// heart when hearted. A press stays with the heart (the card under it does
// not open), toggles the card and shows the toast.

import type { MouseEvent } from "react";
import { useFavourites, usePsychFavourites } from "./FavouritesProviders";
import { useFavouriteToast } from "./FavouriteToast";
import "./favourites.css";

/** Props of `FavouriteHeart`. */
export interface FavouriteHeartProps {
  id: number;
  /** Which list the card belongs to. */
  kind?: "technique" | "psych";
  /** On a card's corner: shown only while the card is hovered, unless hearted. */
  overlay?: boolean;
  className?: string;
}

/** The shape both states share: drawn as an outline or filled. */
export function HeartIcon({ filled }: { filled: boolean }) {
  return (
    <svg viewBox="0 0 24 24" width="18" height="18" aria-hidden="true">
      <path
        d="M12 20.5s-7.5-4.6-9.3-9.2C1.4 8 3.4 4.5 6.9 4.5c2.1 0 3.6 1.1 5.1 3 1.5-1.9 3-3 5.1-3 3.5 0 5.5 3.5 4.2 6.8-1.8 4.6-9.3 9.2-9.3 9.2z"
        fill={filled ? "currentColor" : "none"}
        stroke="currentColor"
        strokeWidth="1.8"
        strokeLinejoin="round"
      />
    </svg>
  );
}

/** A favourite heart for a technique or psychology card. */
export function FavouriteHeart({ id, kind = "technique", overlay = false, className }: FavouriteHeartProps) {
  const techniques = useFavourites();
  const psych = usePsychFavourites();
  const toast = useFavouriteToast();
  const hearted = kind === "psych" ? psych.isPsychFavourite(id) : techniques.isFavourite(id);
  const onClick = (e: MouseEvent<HTMLButtonElement>) => {
    e.stopPropagation();
    e.preventDefault();
    if (kind === "psych") psych.togglePsychFavourite(id);
    else techniques.toggleFavourite(id);
    toast(e.currentTarget.getBoundingClientRect(), !hearted);
  };
  const classes = ["qm-fav-heart", hearted ? "is-hearted" : "", overlay ? "is-overlay" : "", className ?? ""].filter(Boolean).join(" ");
  return (
    <button
      type="button"
      className={classes}
      aria-label={hearted ? "Remove from favourites" : "Add to favourites"}
      aria-pressed={hearted}
      title={hearted ? "Remove from favourites" : "Add to favourites"}
      onClick={onClick}
      onKeyDown={(e) => e.stopPropagation()}
    >
      <HeartIcon filled={hearted} />
    </button>
  );
}
