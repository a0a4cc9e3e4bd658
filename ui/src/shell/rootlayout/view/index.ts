export { Splash, SPLASH_FADE_AT_MS, SPLASH_GONE_AT_MS, type SplashProps } from "./Splash";
export { WhatsNew, type WhatsNewProps } from "./WhatsNew";
export { NewerFileBanner, type NewerFileBannerProps } from "./NewerFileBanner";
export { VisitReport, type VisitReportProps } from "./VisitReport";
export { AppFooter } from "./AppFooter";
