// The characters' pure records: the kinds of entries, colours, the cast and
// its zones, the name table and its cascade, scene motivations, headings,
// photo galleries and the records' normaliser.

export * from "./characterKinds";
export * from "./characterColour";
export * from "./castOrder";
export * from "./castLists";
export * from "./nameFields";
export * from "./nameCascade";
export * from "./slotMotivations";
export * from "./sceneHeading";
export * from "./headingLocations";
export * from "./photoGalleries";
export * from "./characterRecords";
export * from "./assignAlias";
export * from "./entrySceneLinks";
