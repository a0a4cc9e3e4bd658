// The page's Live Reporting: the board, the arcs, the continuity warnings and
// the cards' library records handed to the store after each change is drawn,
// so the checks run in idle time and never inside the key that made it.

import { useCallback, useEffect, useMemo } from "react";
import { charactersOf } from "../../../../characters";
import { cardDataList } from "../../../../planner/model";
import type { PanelContext } from "../../../../planner/toolbar";
import { useExternal } from "./useExternal";
import { pageCardCache } from "../../../../planner/view";
import { objectsOf } from "../../../../planner/objects";
import { continuityOf } from "../../continuity";
import { knownNamesOf } from "../../measured/model";
import { arcsOf } from "../../view";
import { liveReportOf, type LiveReportStore } from "..";
import type { LiveContinuityRow, LiveReport } from "../model";

const NO_CHAPTERS = { color: () => "#1e293b", number: () => null };

/** The stacked card's technique, as the plan reads it. */
const stackedPlan = (kind: number) => pageCardCache.get(kind);

/** Feeds the store from the page and answers its last evaluation. */
export function useLiveReport(context: PanelContext): { store: LiveReportStore; report: LiveReport } {
  const { board, session, settings } = context;
  const store = useMemo(() => liveReportOf(session), [session]);
  const report = useExternal(store.subscribe, store.get);
  const arcs = useMemo(() => arcsOf(session), [session]);
  const continuity = useMemo(() => continuityOf(session), [session]);
  const characters = useMemo(() => charactersOf(session), [session]);
  const objects = useMemo(() => objectsOf(session), [session]);
  const arcRecords = useExternal(
    useCallback((l: () => void) => arcs.subscribe(l), [arcs]),
    () => arcs.records(),
  );
  const continuityState = useExternal(
    useCallback((l: () => void) => continuity.subscribe(l), [continuity]),
    () => continuity.current(),
  );
  const records = useExternal(
    useCallback((l: () => void) => characters.store.subscribe(l), [characters]),
    () => characters.store.get(),
  );
  const cacheVersion = useExternal(
    useCallback((l: () => void) => pageCardCache.subscribe(l), []),
    () => pageCardCache.version,
  );
  const continuityOn = settings.writing.continuity;

  useEffect(() => {
    store.evaluate({
      board,
      cards: () => cardDataList(board, (i) => pageCardCache.get(board.slotIds[i]), NO_CHAPTERS),
      arcs: arcRecords,
      uidIndex: arcs.uidIndex(),
      continuity: (): LiveContinuityRow[] =>
        (continuityState?.rows ?? []).map((r) => ({ key: r.key, message: r.message, where: r.where, slot: r.slot, stack: r.stack })),
      continuityOn,
      known: () => {
        const st = session.getState();
        const others = st.boards.filter((b) => b.id !== board.id);
        return knownNamesOf({
          boards: [board, ...others],
          extraChars: characters.allChars(),
          extraLocations: characters.allLocations(),
          charBios: records.charBios,
          objects: objects.objects().map((o) => ({ name: o.name, aka: o.aka })),
        });
      },
      stacked: stackedPlan,
    });
  }, [store, board, arcRecords, arcs, continuityState, continuityOn, records, characters, objects, session, cacheVersion]);

  return { store, report };
}
