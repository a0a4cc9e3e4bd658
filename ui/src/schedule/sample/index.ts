// The sample schedule of the Story Example The Wizard of Oz and the switch
// that shows it while that example is open.
export { buildSampleSchedule, holdsSampleBoard, sampleWritingDays, SAMPLE_BOARD_ID, SAMPLE_PROJECT_NAME } from "./sampleSchedule";
export { startSampleScheduleSwitch, type SampleModeCalls } from "./sampleScheduleSwitch";
