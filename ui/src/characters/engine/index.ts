// The Character Engine's services: the requests of the menu and the panel's
// map button, and the edits the panel makes. Its pure parts are in model/,
// its screens in view/.

export * from "./engineRequests";
export { plannerEngineEdits, type EngineEdits, type EngineBoardControl } from "./engineEdits";
export { sceneCardsOf, ENTRY_KINDS, type SceneCard, type EntryKind, type EntryKindInfo } from "./model";
