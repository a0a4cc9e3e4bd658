export { PURPOSE_FIELDS, hasPurpose, opensSceneContext, withPurposeField, type PurposeField } from "./scenePurpose";
export {
  ENTRY_KINDS,
  entryChoice,
  entryChoices,
  isSlot,
  newEntryId,
  sceneEntriesOf,
  withMotivation,
  withSceneEntry,
  withoutMotivation,
  withoutSceneRef,
  type CharEntries,
  type CharEntriesEdit,
  type CharEntry,
  type EntryChoice,
  type EntryKind,
  type MotivationMap,
  type SceneEntry,
} from "./sceneEntries";
export { matrixViews, seenBetween, type ConnectionTag, type MatrixViews, type SceneConnection, type ScenePerception } from "./matrixViews";
