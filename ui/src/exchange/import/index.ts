// Bringing work in: outlines (MultiMarkdown, OPML), Scrivener projects and
// scripts (Fountain, Final Draft) read into the board of a new project, and
// an editor's Word copy brought back into the open one.

export * from "./readImportFile";
export { outlineBoard, type ImportedVersion, type OutlineProject } from "./outline/outlineBoard";
export { textToNoteHtml, type ImportedChapter, type ReadOutline } from "./outline/outlineModel";
export { readMarkdown, NO_HEADINGS } from "./outline/readMarkdown";
export { readOpml, OPML_NO_BODY, OPML_UNREADABLE } from "./outline/readOpml";
export { NO_CONTENT } from "./outline/outlineErrors";
export { readFdx, NOT_FINAL_DRAFT } from "./script/readFdx";
export { readFountain } from "./script/readFountain";
export { planScript, headingPlace, titleCase, NO_SCENES, type ScriptPlan, type PlannedCard } from "./script/scriptPlan";
export { scriptBoard } from "./script/scriptBoard";
export { scriptSummary, type ScriptSummaryText, type SummaryRow } from "./script/scriptSummary";
export type { ParsedScript, ParsedScene, ParsedPara } from "./script/scriptModel";
export { ImportFlows, FILE_NOT_OPENED, type ImportSession, type ImportDeps, type PendingScript } from "./importFlows";
export { pageImports, pageWordRevisions, bindImportSession } from "./pageImports";
export {
  WordRevisionFlow,
  type EditorialState,
  type EditorialScene,
  type SceneChoice,
  type RevisionSession,
  type RevisionDeps,
} from "./word/wordRevisionFlow";
export { PLAN_STATES, type BeatPlan, type PlanKind, type PlannedBeat } from "./word/planReview";
export type { ReviewRun, ReviewComment } from "./word/reviewModel";
export { headerLine, acceptLabel, footerLine, anchorExcerpt, UNTRACKED_WARNING } from "./word/editorialText";
