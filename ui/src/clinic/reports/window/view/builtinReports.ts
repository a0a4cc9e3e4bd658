// The reports drawn by the window's own families, by id. A report absent
// here and not registered by its owner shows its help box and the
// not-yet-available line.

import { StoryHealthReport } from "../../health/view";
import { ChaptersReport, ChronologyReport, ComparisonReport, LocationsReport, ProgressReport } from "../../manuscript/view";
import { GravityReport, PlotThreadsReport, PresenceReport, ReaderDebtReport, SensoryReport, StructureReport } from "../../story/view";
import type { ReportId } from "../model";
import { registeredReport, type ReportComponent } from "../registry";

const BUILT_IN: Partial<Record<ReportId, ReportComponent>> = {
  health: StoryHealthReport,
  chars: PresenceReport,
  threads: PlotThreadsReport,
  "reader-debt": ReaderDebtReport,
  gravity: GravityReport,
  sensory: SensoryReport,
  structure: StructureReport,
  chapters: ChaptersReport,
  locations: LocationsReport,
  chronology: ChronologyReport,
  progress: ProgressReport,
  diff: ComparisonReport,
};

/** The component that draws a report, or null when none is available yet. */
export function reportComponent(id: ReportId): ReportComponent | null {
  return registeredReport(id) ?? BUILT_IN[id] ?? null;
}
