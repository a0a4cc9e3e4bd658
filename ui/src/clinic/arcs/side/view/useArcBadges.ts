// The toolbar's arc counts for the page, drawn again when the arcs or the board change.

import { useMemo } from "react";
import type { Board } from "../../../../planner/model";
import type { ArcService } from "../..";
import { arcBadgeFacts, NO_ARC_BADGES, type ArcBadgeFacts } from "../model";
import { useArcRecords } from "./useSideContext";

export function useArcBadges(service: ArcService, board: Board | null): ArcBadgeFacts {
  const records = useArcRecords(service);
  return useMemo(() => (board ? arcBadgeFacts(records, board, service.uidIndex()) : NO_ARC_BADGES), [records, board, service]);
}
