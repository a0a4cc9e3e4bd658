export {
  onReportRegistration,
  registerReport,
  registeredReport,
  type ReportComponent,
  type ReportProps,
  type ScenePassage,
} from "./reportRegistry";
