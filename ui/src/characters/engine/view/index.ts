// The Character Engine's screens: the panel, the engine any host can feed,
// and its feature record.

export { CharacterEnginePanel, CharacterEngine, type CharacterEngineProps } from "./CharacterEnginePanel";
export type { WideViewBack } from "./WideView";
export { engineDataOf, type EngineData, type EngineInput, type CastFilter } from "./useEngineData";
export { characterEngineFeature } from "./engineFeature";
