export { WHATS_NEW, WHATS_NEW_FALLBACK, type WhatsNewEntry } from "./whatsNewEntries";
export { WHATS_NEW_SEEN_KEY, WHATS_NEW_HIDE_KEY, whatsNewAtLaunch, recordWhatsNewClosed, type WhatsNewLaunch } from "./whatsNewFlags";
export { isReportedVisit, createVisitReporter, type VisitReporterDeps } from "./visitReport";
export { newerFileNoticeOf, newerFileHeadline, type NewerFileNotice } from "./newerFileNotice";
