// A library card of a board shown whole over the planner: a technique in its
// modal, a psychology card in its overlay.

import { psychCardIdOf } from "../../planner/model";
import { TechniqueModal } from "./cards/TechniqueModal";
import { PsychCardOverlay } from "./psychology/PsychCardOverlay";

/** Props of `LibraryCardView`. */
export interface LibraryCardViewProps {
  /** The card's kind on the board: above 0 a technique, at or below -100000 a psychology card. */
  kind: number;
  onClose(): void;
}

/** The full view of a board's library card; nothing for another kind. */
export function LibraryCardView({ kind, onClose }: LibraryCardViewProps) {
  if (kind > 0) return <TechniqueModal id={kind} onClose={onClose} />;
  const psych = psychCardIdOf(kind);
  return psych === null ? null : <PsychCardOverlay id={psych} onClose={onClose} />;
}
