// Live Reporting's screens: the toolbar's button with its list and banner,
// the waveform's Reporting button, the storage-full notice and the feature record.

export { LiveReportingControl } from "./LiveReportingControl";
export { LiveReportingPopover, type LiveReportingPopoverProps } from "./LiveReportingPopover";
export { OutOfOrderBanner } from "./OutOfOrderBanner";
export { StorageFullNotice } from "./StorageFullNotice";
export { WaveReportingButton } from "./WaveReportingButton";
export { liveReportingFeature } from "./liveReportingFeature";
