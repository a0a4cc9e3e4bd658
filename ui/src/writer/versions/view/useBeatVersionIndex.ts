import { useEffect } from "react";
import type { Board } from "../../../planner/model";
import { beatVersionStore, type BeatVersionStore } from "../beatVersionStore";

/** Keeps the index behind the project file's `beatVersions` in step with the beats on the boards and the namespace. */
export function useBeatVersionIndex(boards: readonly Board[], namespace: string, store: BeatVersionStore = beatVersionStore()): void {
  useEffect(() => {
    void store.track(boards);
    // The namespace is read by the store itself; a change of it is a reason to look again.
  }, [boards, namespace, store]);
}
