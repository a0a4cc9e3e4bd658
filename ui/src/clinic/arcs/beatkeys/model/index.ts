// Beat Keys: the vocabulary of moment kinds, a step note's word and
// temperature colour, its level on the arc's curve, the picker's
// suggestions, search and groups, the lines a row of note cards needs and
// the beat energy of a card.

export * from "./momentVocabulary";
export * from "./momentKinds";
export * from "./noteKeys";
export * from "./wordStem";
export * from "./wordSuggestions";
export * from "./wordSearch";
export * from "./arcRowLines";
export * from "./beatEnergy";
export * from "./pickerPlacement";
export * from "./visibleSteps";
