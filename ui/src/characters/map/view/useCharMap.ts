// The map's state over the page's records: the cast and counts it reads, its
// record with the 20-step undo, and arrangements through the worker.

import { useCallback, useEffect, useMemo, useRef, useState, useSyncExternalStore } from "react";
import { liveActiveBoard, liveBoards } from "../../../planner/model";
import type { PanelContext } from "../../../planner/toolbar";
import { charactersOf } from "../../pageCharacters";
import type { LayoutView, Point } from "../../maplayout";
import { emptyMapUndo, keepForUndo, undoMap, type CharRelTree, type MapUndo } from "../../mapmodel";
import { applyArrangement, layoutModelFor, mapInputsOf, type PhotoSize } from "../model";
import { layoutRequests } from "./mapWorkers";

export interface ArrangeAsk {
  view: LayoutView;
  spread?: number;
  photoSize?: PhotoSize;
}

export function useCharMap(context: PanelContext, target: () => Point) {
  const { session } = context;
  const characters = useMemo(() => charactersOf(session), [session]);
  const state = useSyncExternalStore(
    useCallback((l: () => void) => session.subscribe(l), [session]),
    () => session.getState(),
  );
  const records = useSyncExternalStore(
    useCallback((l: () => void) => characters.store.subscribe(l), [characters]),
    () => characters.store.get(),
  );
  const tree = records.charRelTree as unknown as CharRelTree;
  const boards = useMemo(() => liveBoards(state), [state]);
  const active = useMemo(() => liveActiveBoard(state), [state]);
  const allChars = characters.allChars();
  // Worked out again only when what it reads changes: not when the map's own record does, as an arrangement arrives.
  const { charPillOrder, charOrder, charColors, charPhotos } = records;
  const inputs = useMemo(
    () => mapInputsOf({ charPillOrder, charOrder, charColors, charPhotos }, allChars, boards, active),
    [charPillOrder, charOrder, charColors, charPhotos, allChars, boards, active],
  );

  const [undo, setUndo] = useState<MapUndo>(emptyMapUndo);
  const [arranging, setArranging] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const [arranged, setArranged] = useState(0);
  const treeRef = useRef(tree);
  treeRef.current = tree;
  const requests = useMemo(() => layoutRequests(), []);
  useEffect(() => () => requests.stop(), [requests]);

  const store = useCallback(
    (next: CharRelTree) => characters.updateRecords({ charRelTree: next as unknown as Record<string, unknown> }),
    [characters],
  );
  /** Every change is stored at once; a structural one first keeps the record as it was. */
  const commit = useCallback(
    (next: CharRelTree, structural = true) => {
      if (structural) setUndo((u) => keepForUndo(u, treeRef.current));
      store(next);
    },
    [store],
  );
  const undoLast = useCallback(() => {
    setUndo((u) => {
      const step = undoMap(u);
      if (!step) return u;
      store(step.tree);
      return step.stack;
    });
  }, [store]);

  const inputsRef = useRef(inputs);
  inputsRef.current = inputs;
  const arrange = useCallback(
    (ask: ArrangeAsk) => {
      const now = treeRef.current;
      const spread = ask.spread ?? (ask.view === now.view ? (now.spread ?? 1) : 1);
      const photoSize = ask.photoSize ?? now.photoSize ?? "small";
      const model = layoutModelFor(inputsRef.current, now, ask.view, spread, photoSize);
      setArranging(true);
      setFailure(null);
      requests.request(
        model,
        (answer) => {
          setArranging(false);
          commit(applyArrangement(treeRef.current, answer, { view: ask.view, spread, photoSize, target: target() }));
          setArranged((n) => n + 1);
        },
        (message) => {
          setArranging(false);
          setFailure(message);
        },
      );
    },
    [requests, commit, target],
  );

  // A map never arranged lays itself out as an onion, and again whenever its relationships change, until it is.
  const rels = tree.relationships;
  useEffect(() => {
    if (!tree.view && inputs.cast.length > 0) arrange({ view: "onion" });
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [rels, tree.view, inputs.cast.length > 0]);

  return {
    characters,
    state,
    active,
    boards,
    records,
    tree,
    inputs,
    commit,
    undo: undoLast,
    canUndo: undo.length > 0,
    arrange,
    arranging,
    arranged,
    failure,
  };
}

export type CharMapState = ReturnType<typeof useCharMap>;
