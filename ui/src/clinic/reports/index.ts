// Story Reports: the reports' numbers and readings (each family's model/),
// the window's report list, scene rows and print page (window/model/), and
// how the window is asked for.

export * from "./window/model";
export { closeReports, onReportsClose, onReportsRequest, requestReports, type ReportsRequest } from "./window/reportRequests";
export * from "./health/model";
export * from "./story/model";
export * from "./manuscript/model";
