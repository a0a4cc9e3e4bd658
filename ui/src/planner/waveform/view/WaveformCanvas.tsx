// The drawing of the waveform or the heat strip. Memoised on the drawing
// itself, so an edit that leaves the plotted values alone (prose handed back
// from the Beat Writer) draws nothing again.

import { memo, useRef } from "react";
import type { WaveformDrawing } from "../../../schedule";
import { SvgNodes } from "./SvgNodes";

/** Props of `WaveformCanvas`. */
export interface WaveformCanvasProps {
  drawing: WaveformDrawing;
  label: string;
}

/** One SVG of a finished drawing; `data-draws` counts how often it was drawn. */
export const WaveformCanvas = memo(function WaveformCanvas({ drawing, label }: WaveformCanvasProps) {
  const draws = useRef(0);
  draws.current += 1;
  return (
    <svg
      className="qm-wave-svg"
      width={drawing.width}
      height={drawing.height}
      viewBox={`0 0 ${drawing.width} ${drawing.height}`}
      role="img"
      aria-label={label}
      data-draws={draws.current}
    >
      <SvgNodes nodes={drawing.nodes} />
    </svg>
  );
});
