import { WAVE_HEIGHT, WAVE_WIDTH, guideWavePath } from "../model/guideWave";

/** The small drawing of a sheet's guide wave; nothing for fewer than two values. */
export function GuideWave({ values, className }: { values: readonly number[]; className?: string }) {
  const d = guideWavePath(values);
  if (d === null) return null;
  return (
    <svg className={className ?? "qm-tpl-wave"} viewBox={`0 0 ${WAVE_WIDTH} ${WAVE_HEIGHT}`} preserveAspectRatio="none" aria-hidden="true">
      <path d={d} fill="none" stroke="#1d3866" strokeWidth={2} strokeLinecap="round" vectorEffect="non-scaling-stroke" />
    </svg>
  );
}
