// The location's story on the active board: its scenes, the plot threads on
// them and the characters tagged there. The plot threads belong to the arcs;
// the page hands their source in through the context, so the panel reads
// them without knowing whose they are.

import { createContext, useCallback, useContext, useMemo, useSyncExternalStore } from "react";
import type { ArcLists, Board } from "../../../planner/model";
import { placeCharacters, placeScenes, placeThreads } from "../model";
import type { PlaceStory } from "./placePanelProps";

/** The arcs of the open project, as the panel reads them. */
export interface PlotSource {
  /** The same record until the arcs change. */
  records(): ArcLists;
  subscribe(listener: () => void): () => void;
}

/** The arcs of a page session; none leaves the panel without plot threads. */
export const PlotThreadsContext = createContext<((session: never) => PlotSource) | null>(null);

const NO_ARCS: ArcLists = { storyQuestions: [], plantPayoffs: [], knowledgeItems: [] };
const NOTHING = () => () => {};

export function usePlaceStory(board: Board, session: object, name: string): PlaceStory {
  const sourceOf = useContext(PlotThreadsContext) as ((session: object) => PlotSource) | null;
  const source = useMemo(() => (sourceOf ? sourceOf(session) : null), [sourceOf, session]);
  const subscribe = useCallback((l: () => void) => (source ? source.subscribe(l) : NOTHING()), [source]);
  const lists = useSyncExternalStore(subscribe, () => (source ? source.records() : NO_ARCS));
  return useMemo(() => {
    const { scenes, unplaced } = placeScenes(board, name);
    const all = [...scenes, ...unplaced];
    return { scenes, unplaced, threads: placeThreads(lists, all), characters: placeCharacters(all) };
  }, [board, name, lists]);
}
