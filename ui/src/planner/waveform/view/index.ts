// The planner's waveform strip.
export { WaveformStrip, type WaveformStripProps } from "./WaveformStrip";
