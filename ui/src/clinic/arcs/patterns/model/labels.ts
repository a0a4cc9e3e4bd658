// How findings name scenes: "Scene 04", "Scenes 04–06" (en dash), a bare
// "04–06", and counts of scenes.

/** "Scene {A}" for one scene, else "Scenes {A}–{B}". */
export function rangeLabel(a: string, b: string): string {
  return a === b ? `Scene ${a}` : `Scenes ${a}–${b}`;
}

/** "{A}" for one scene, else "{A}–{B}". */
export function bareRange(a: string, b: string): string {
  return a === b ? a : `${a}–${b}`;
}

/** "1 scene", else "{k} scenes". */
export function sceneCount(k: number): string {
  return k === 1 ? "1 scene" : `${k} scenes`;
}
