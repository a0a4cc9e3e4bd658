// A psychology card as a small card of the sea's grid: its level and number,
// title, subtitle, the definition that scrolls on hover, lens and intensity,
// three dot meters and the ways to open or heart it.

import type { CSSProperties } from "react";
import { intensityColor, levelColor, levelName, type PsychRecord } from "../../model";
import { psychStep } from "../../sdt";
import { FavouriteHeart } from "../favourites/FavouriteHeart";
import { usePsychFavourites } from "../favourites/FavouritesProviders";
import { useFavouriteToast } from "../favourites/FavouriteToast";
import { FitTitle } from "../cards/FitTitle";
import { ScrollingText } from "../cards/ScrollingText";
import { SdtDots } from "../cards/SdtDots";
import { openOnEnter } from "../cards/TechniqueTile";
import { TileBar } from "../cards/CardParts";
import "../cards/cards.css";
import "./psychology.css";

/** The steps of a psychology card's powers: Speed from logic, Demand from empathy, Tension from suspense. */
export function psychSteps(card: Pick<PsychRecord, "powerLogic" | "powerEmpathy" | "powerSuspense">) {
  return { speed: psychStep(card.powerLogic), demand: psychStep(card.powerEmpathy), tension: psychStep(card.powerSuspense) };
}

/** Props of `PsychTile`. */
export interface PsychTileProps {
  card: PsychRecord;
  onOpen(id: number): void;
}

/** A psychology card of the grid. */
export function PsychTile({ card, onOpen }: PsychTileProps) {
  const favourites = usePsychFavourites();
  const toast = useFavouriteToast();
  const saved = favourites.isPsychFavourite(card.id);
  const open = () => onOpen(card.id);
  return (
    <article
      className="qm-lib-tile qm-ptile"
      style={{ "--lens": card.lensColor ?? "#3a689c" } as CSSProperties}
      tabIndex={0}
      role="button"
      aria-label={card.title}
      onClick={open}
      onKeyDown={openOnEnter(open)}
    >
      <FavouriteHeart id={card.id} kind="psych" overlay className="qm-lib-tile-heart" />
      <div className="qm-ptile-top">
        <span className="qm-level-badge" style={{ background: levelColor(card.level) }}>
          {levelName(card.level)}
        </span>
        <span className="qm-ptile-num">{card.cardNum}</span>
      </div>
      <FitTitle text={card.title} className="qm-lib-tile-title qm-ptile-title" />
      {card.subtitle ? <p className="qm-ptile-sub">{card.subtitle}</p> : null}
      <ScrollingText text={card.definition} className="qm-lib-tile-def" />
      <footer className="qm-lib-tile-foot">
        <span className="qm-ptile-lens">
          <span>{card.lensName}</span>
          <span className="qm-ptile-intensity" style={{ color: intensityColor(card.intensity) }}>
            {card.intensity}
          </span>
        </span>
        <SdtDots steps={psychSteps(card)} />
      </footer>
      <TileBar
        onOpen={open}
        saved={saved}
        onToggleSaved={(button) => {
          favourites.togglePsychFavourite(card.id);
          toast(button.getBoundingClientRect(), !saved);
        }}
      />
    </article>
  );
}
