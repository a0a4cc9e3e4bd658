// The Clinic's, the Index's, the study deck's and the Story Dazed's pure parts.
export * from "./clinicList";
export * from "./indexQuery";
export * from "./studyDeck";
export * from "./dazed";
export * from "./indexMeta";
