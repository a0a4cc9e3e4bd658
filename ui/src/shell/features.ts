// Every feature of the application, one line each. Order matters only where
// two give the same thing: toolbar controls are drawn in this order, and a
// later menu answer replaces an earlier one.

import { charactersFeature } from "../characters";
import { clinicPagesFeature } from "../clinic/pages";
import { libraryFeature } from "../library/view";
import { revisionHistoryFeature } from "../planner/history/view";
import { cardDockFeature } from "../planner/dock";
import { probeFeature } from "../planner/probe/view";
import { quickAddFeature } from "../planner/quickadd/view";
import { wordCountFeature } from "../planner/wordcount/view";
import { filtersFeature } from "../planner/filters/view";
import { notesFeature } from "../planner/notes/view";
import { projectInfoFeature } from "../planner/projectinfo/view";
import { lineEditFeature } from "../writer/lineedit/view";
import { writingSettingsFeature } from "../writer/writingsettings/view";
import { stemPresetsFeature } from "../settings";
import { templatesFeature } from "../clinic/templates/view";
import { beatVersionsFeature } from "../writer/versions";
import { restoreFeature } from "../backups/view";
import { savedViewsFeature } from "../planner/savedviews";
import { sharingFeature } from "../project/sharing/view";
import { collabFeature } from "../project/collab/view";
import { mergeFeature } from "../project/merge/view";
import { arcsFeature } from "../clinic/arcs/view";
import { arcBandFeature } from "../planner/arcband";
import { characterEngineFeature } from "../characters/engine/view";
import { matrixFeature } from "../characters/matrix/view";
import { storyTimelineFeature } from "../schedule/storytimeline/view";
import { storyStepsFeature } from "../clinic/arcs/storysteps/view";
import { writingRecordFeature } from "../clinic/reports/record";
import { locationsFeature } from "../locations";
import { locationEngineFeature } from "../locations/engine/view";
import { continuityFeature } from "../clinic/arcs/continuity/view";
import { scheduleFeature } from "../schedule/window/view";
import { reportsFeature } from "../clinic/reports/window/view";
import { objectsFeature } from "../planner/objects/view";
import { sprintFeature } from "../schedule/sprint/view";
import { importsFeature } from "../exchange/import/view";
import { compileFeature } from "../compiling";
import { stemStudioFeature } from "../planner/stemstudio/view";
import { liveReportingFeature } from "../clinic/arcs/live/view";
import { hoverHelpFeature } from "../help/hover/view";
import { exportsFeature } from "../planner/exports/view";
import { locationMapFeature } from "../locations/map/view";
import { featureEditorFeature } from "../locations/featureeditor/view";
import { matrixDialogueFeature } from "./matrixdialogue/matrixDialogueFeature";
import { locationBandFeature } from "./locationband/locationBandFeature";
import { storyExamplesFeature } from "../examples";
import { tourFeature } from "../tour";
import type { FeatureRecord } from "./featureRecord";

export const FEATURES: readonly FeatureRecord[] = [
  hoverHelpFeature,
  stemPresetsFeature,
  beatVersionsFeature,
  revisionHistoryFeature,
  charactersFeature,
  libraryFeature,
  clinicPagesFeature,
  templatesFeature,
  cardDockFeature,
  restoreFeature,
  probeFeature,
  quickAddFeature,
  wordCountFeature,
  savedViewsFeature,
  filtersFeature,
  notesFeature,
  projectInfoFeature,
  lineEditFeature,
  writingSettingsFeature,
  sharingFeature,
  collabFeature,
  mergeFeature,
  arcsFeature,
  arcBandFeature,
  characterEngineFeature,
  matrixFeature,
  storyTimelineFeature,
  storyStepsFeature,
  writingRecordFeature,
  locationsFeature,
  locationEngineFeature,
  continuityFeature,
  scheduleFeature,
  reportsFeature,
  objectsFeature,
  sprintFeature,
  importsFeature,
  compileFeature,
  stemStudioFeature,
  liveReportingFeature,
  exportsFeature,
  locationMapFeature,
  featureEditorFeature,
  matrixDialogueFeature,
  locationBandFeature,
  storyExamplesFeature,
  tourFeature,
];
