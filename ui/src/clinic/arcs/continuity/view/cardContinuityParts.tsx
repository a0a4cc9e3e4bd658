// The continuity mark on scene and stacked cards while "Continuity on cards"
// is on: the card's story day, the first warning about it and which way a
// flash goes. A click shows the card in the Continuity panel.

import { useCallback, useSyncExternalStore } from "react";
import { placeKey } from "../../../../planner/model";
import type { CardContinuityParts } from "../../../../planner/view";
import { useAppSettings } from "../../../../settings/hooks";
import { focusContinuity, type ContinuityService } from "..";
import { HazardIcon } from "./continuityIcons";
import "./continuity.css";

const FLASH_TEXT = { back: "back", forward: "forward" } as const;

/** The continuity parts the page hands its cards. */
export function cardContinuityParts(service: ContinuityService): CardContinuityParts {
  function Mark({ slot, stack }: { slot: number; stack: number | null }) {
    const on = useAppSettings().writing.continuity;
    const marks = useSyncExternalStore(
      useCallback((l: () => void) => service.subscribe(l), []),
      () => service.cardMarks(),
    );
    const mark = on ? marks.get(placeKey(slot, stack)) : undefined;
    if (!mark || (mark.day === "" && mark.warning === null)) return null;
    const show = () => {
      const card = service.current()?.cards.find((c) => c.slot === slot && c.stack === stack);
      if (card) focusContinuity(card.uid);
    };
    return (
      <button
        type="button"
        className={`qm-card-continuity${mark.warning ? " has-warning" : ""}`}
        data-flash={mark.flash ?? undefined}
        title={mark.warning ?? "Show in Continuity"}
        onClick={(e) => {
          e.stopPropagation();
          show();
        }}
      >
        {mark.flash ? <span className="qm-card-continuity-flash">{FLASH_TEXT[mark.flash]}</span> : null}
        {mark.day ? <span className="qm-card-continuity-day">{mark.day}</span> : null}
        {mark.warning ? (
          <span className="qm-card-continuity-warning">
            <HazardIcon />
            <span className="qm-card-continuity-message">{mark.warning}</span>
          </span>
        ) : null}
      </button>
    );
  }
  return { Mark };
}
