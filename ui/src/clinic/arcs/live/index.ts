// Live Reporting of the open project: its store (the switch and the last
// evaluation, made in idle time), the idle runner and the requests that
// open the popover. Its pure parts are in model/, its screens in view/.

export { LiveReportStore, liveReportOf } from "./liveReportStore";
export { IdleRunner, pageIdle, type IdleSchedule } from "./idleRunner";
export { onLiveReportingRequest, requestLiveReporting, type LiveReportingRequest } from "./liveRequests";
