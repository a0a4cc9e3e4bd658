// The Writing Record's screens: the "record" report, the explainer and
// Project Info's switch.

export { WritingRecordView, type WritingRecordViewProps } from "./WritingRecordView";
export { WritingRecordExplainer, type WritingRecordExplainerProps } from "./WritingRecordExplainer";
export { RecordTrackingSwitch, type RecordTrackingSwitchProps } from "./RecordTrackingSwitch";
