// The planner's waveform strip.
export { WaveformStrip, type WaveformStripProps, type StripWants } from "./WaveformStrip";
