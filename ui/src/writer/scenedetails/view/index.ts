// The scene details header of the Beat Writer and the hook that holds its state.

export { SceneDetailsHeader, type SceneDetailsHeaderProps } from "./SceneDetailsHeader";
export { useSceneDetails, type SceneDetails, type SceneText } from "./useSceneDetails";
