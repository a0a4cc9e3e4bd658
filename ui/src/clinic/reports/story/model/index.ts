export {
  loopWaiting,
  openLoops,
  resolvedThreads,
  rowPositions,
  storyThreads,
  type Thread,
  type ThreadKind,
  type ThreadStatus,
} from "./threads";
export { NOTHING_RAISED, readerDebt, type ReaderDebt } from "./readerDebt";
export { characterGravity, characterWeights, presenceInsights, type CharacterGravity, type CharacterWeight } from "./characterGravity";
export {
  NO_SENSORY_LANGUAGE,
  SENSE_ORDER,
  sensorySignature,
  type SenseId,
  type SensorySignature,
  type SensoryTotal,
} from "./sensorySignature";
export { NO_TECHNIQUES, craftDeployment, techniqueClusters, type CraftCluster, type CraftDeployment } from "./craftDeployment";
export { NOTHING_TO_READ, readerExperience } from "./readerExperience";
export { NO_LINKS, matrixLinksOf, relationships, type MatrixLinkIn, type Relationships, type StagedLink } from "./relationships";
export { STORY_SHAPES, isDeveloped, structureFit, type BeatFit, type ShapeId, type StoryShape, type StructureFit } from "./structureFit";
