export { GravityReport } from "./GravityReport";
export { PlotThreadsReport } from "./PlotThreadsReport";
export { PresenceReport } from "./PresenceReport";
export { ReaderDebtReport } from "./ReaderDebtReport";
export { StructureReport } from "./StructureReport";
export { SensoryReport } from "./SensoryReport";
