export { ChaptersReport } from "./ChaptersReport";
export { ChronologyReport } from "./ChronologyReport";
export { ComparisonReport } from "./ComparisonReport";
export { LocationsReport } from "./LocationsReport";
export { ProgressReport } from "./ProgressReport";
export { DossierReport } from "./DossierReport";
