export { SceneContextPanel, type SceneContextPanelProps } from "./SceneContextPanel";
export type { SceneContextRequest } from "./useSceneContext";
