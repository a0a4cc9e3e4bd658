// The reports drawn by the window's own families, by id. A report absent
// here and not registered by its owner shows its help box and the
// not-yet-available line.

import { DialogueReport } from "../../dialogue/view";
import { StoryHealthReport } from "../../health/view";
import { ChaptersReport, ChronologyReport, ComparisonReport, DossierReport, LocationsReport, ProgressReport } from "../../manuscript/view";
import {
  CraftReport,
  ExperienceReport,
  GravityReport,
  PlotThreadsReport,
  PresenceReport,
  ReaderDebtReport,
  RelationshipsReport,
  SensoryReport,
  StructureReport,
} from "../../story/view";
import { WritingRecordReport } from "./WritingRecordReport";
import type { ReportId } from "../model";
import { registeredReport, type ReportComponent } from "../registry";

const BUILT_IN: Partial<Record<ReportId, ReportComponent>> = {
  health: StoryHealthReport,
  experience: ExperienceReport,
  chars: PresenceReport,
  threads: PlotThreadsReport,
  "reader-debt": ReaderDebtReport,
  relationships: RelationshipsReport,
  gravity: GravityReport,
  craft: CraftReport,
  sensory: SensoryReport,
  structure: StructureReport,
  chapters: ChaptersReport,
  locations: LocationsReport,
  chronology: ChronologyReport,
  progress: ProgressReport,
  dossier: DossierReport,
  diff: ComparisonReport,
  record: WritingRecordReport,
  dialogue: DialogueReport,
};

/** The component that draws a report, or null when none is available yet. */
export function reportComponent(id: ReportId): ReportComponent | null {
  return registeredReport(id) ?? BUILT_IN[id] ?? null;
}
