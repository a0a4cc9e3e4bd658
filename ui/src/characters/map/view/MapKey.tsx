// The map's "Key": what its lines, dots and dashes mean.

const ROWS: { kind: string; text: string }[] = [
  { kind: "line", text: "A relationship, in the colour of its type. The more scenes they share, the thicker it is." },
  { kind: "warm", text: "Point at a line or select it and it fades from cold to hot through its moments." },
  { kind: "dot", text: "A moment: where something changes between them." },
  { kind: "dotted", text: "They share scenes but have no relationship yet." },
  { kind: "dashed", text: "Never in a scene together. On the timeline: apart for a while." },
  { kind: "faded", text: "Every other line, while one is selected." },
];

function Sample({ kind }: { kind: string }) {
  return (
    <svg width={44} height={14} aria-hidden="true">
      <defs>
        <linearGradient id="qm-charmap-key-warm">
          <stop offset="0" stopColor="#3b82f6" />
          <stop offset="1" stopColor="#dc2626" />
        </linearGradient>
      </defs>
      {kind === "dot" ? (
        <>
          <line x1={2} y1={7} x2={42} y2={7} stroke="#94a3b8" strokeWidth={3} />
          <circle cx={22} cy={7} r={5} fill="#fff" stroke="#94a3b8" />
        </>
      ) : (
        <line
          x1={2}
          y1={7}
          x2={42}
          y2={7}
          stroke={kind === "warm" ? "url(#qm-charmap-key-warm)" : "#0ea5e9"}
          strokeWidth={kind === "line" ? 5 : 3}
          strokeDasharray={kind === "dotted" ? "2 5" : kind === "dashed" ? "9 8" : undefined}
          strokeLinecap="round"
          opacity={kind === "faded" ? 0.15 : 1}
        />
      )}
    </svg>
  );
}

export function MapKey() {
  return (
    <div className="qm-charmap-key" role="note" aria-label="Key">
      {ROWS.map((r) => (
        <div key={r.kind} className="qm-charmap-key-row">
          <Sample kind={r.kind} />
          <span>{r.text}</span>
        </div>
      ))}
    </div>
  );
}
