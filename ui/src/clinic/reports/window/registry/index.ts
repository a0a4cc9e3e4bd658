export { onReportRegistration, registerReport, registeredReport, type ReportComponent, type ReportProps } from "./reportRegistry";
