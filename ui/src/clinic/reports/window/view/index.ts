export { ReportsHost, type ReportsHostProps } from "./ReportsHost";
export { ReportsWindow, type ReportsWindowProps } from "./ReportsWindow";
export { reportsFeature } from "./reportsFeature";
export { registerReport, type ReportComponent, type ReportProps } from "../registry";
