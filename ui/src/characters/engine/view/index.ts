// The Character Engine's screens: the panel and its feature record.

export { CharacterEnginePanel } from "./CharacterEnginePanel";
export { characterEngineFeature } from "./engineFeature";
