// Probe's pure parts: the indexes of the boards and the characters' entries,
// the search, and the palette's list rules.

export { FIELD_TAGS, CHARACTER_KIND_COLORS, CHARACTER_KINDS, type ProbeField, type FieldTag, type CharacterEntryKind } from "./probeFields";
export { noteText, cutText, snippetAt } from "./probeText";
export { indexBoard, questionsByBoard, type IndexedScene, type FieldText, type ProbeQuestion, type QuestionsBySlot } from "./sceneIndex";
export { indexCharacters, type CharacterSources, type CharacterEntryMap, type IndexedCharacterEntry } from "./characterIndex";
export {
  ProbeIndex,
  searchProbe,
  type ProbeSources,
  type ProbeResults,
  type SceneResult,
  type CharacterResult,
  type PreparedProbe,
} from "./probeSearch";
export { probeQuestionsOf } from "./probeQuestions";
export { rowCount, movedHighlight, rowAt, footerCounts, initialsOf } from "./probeList";
