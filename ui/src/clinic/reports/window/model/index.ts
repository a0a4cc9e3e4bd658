export {
  REPORTS,
  REPORT_ORDER,
  railGroups,
  reportMeta,
  resolveReportId,
  type ReportGroup,
  type ReportId,
  type ReportMeta,
} from "./reportIds";
export { REPORT_HELP, markupRuns, type ReportHelp } from "./helpTexts";
export { actInfo, capitalLabel, isDrafted, readingTime, roman, sceneRows, statusLabel, type ActInfo, type SceneRow } from "./sceneRows";
export { countPhrase, type Insight, type InsightKind } from "./insight";
export {
  NO_ARCS,
  reportData,
  type ArcItem,
  type ArcListsIn,
  type ReportData,
  type ReportDataInput,
  type CastActions,
  type SenseDensities,
} from "./reportData";
export { PRINT_DELAY_MS, escapeHtml, printDocument, printTitle } from "./printPage";
export { helpStartsOpen } from "./helpOpen";
export { MIN_SENSE_WORDS, senseDensities } from "./senseDensities";
export { rowTechniques, type CardLookup, type CardSummaryIn, type TechniqueInfo } from "./techniques";
