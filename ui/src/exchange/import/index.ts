// Bringing work in: outlines (MultiMarkdown, OPML) and scripts (Fountain,
// Final Draft) read into the board of a new project.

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
export { pageImports, bindImportSession } from "./pageImports";
