// A new scene made for an object in Orphan Scenes: the card's uid is read
// from its slot once the board has changed, every 50 ms, and the request
// gives up (nothing is linked) after 60 checks.

import type { Board } from "../model";

export interface SceneMaker {
  addOrphanScene(input: {
    name: string;
    premise: string;
    chars?: readonly string[];
    noteTag?: string | null;
    color?: string | null;
    date?: string | null;
  }): number | null;
}

/** The session, read for the active board it holds. */
export interface BoardReader {
  getState(): object;
}

export const SCENE_CHECK_MS = 50;
export const SCENE_CHECKS = 60;

/** Makes the scene and calls `link` with its uid once it has one. */
export function newObjectScene(
  maker: SceneMaker,
  reader: BoardReader,
  input: { title: string; premise: string; objectName: string; date?: string | null },
  link: (uid: string) => void,
  wait: (fn: () => void, ms: number) => void = (fn, ms) => void setTimeout(fn, ms),
): void {
  const slot = maker.addOrphanScene({
    name: input.title,
    premise: input.premise,
    chars: [],
    noteTag: `[Object: ${input.objectName}]`,
    color: "#64748b",
    date: input.date ?? null,
  });
  if (slot === null) return;
  let checks = 0;
  const look = () => {
    const uid = (reader.getState() as { activeBoard?: Board | null }).activeBoard?.slotUids?.[slot];
    if (typeof uid === "string" && uid !== "") return link(uid);
    if (++checks < SCENE_CHECKS) wait(look, SCENE_CHECK_MS);
  };
  wait(look, SCENE_CHECK_MS);
}
