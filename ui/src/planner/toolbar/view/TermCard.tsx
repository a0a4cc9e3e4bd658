/** A story term as its definition card shows it. */
export interface StoryTerm {
  name: string;
  color: string;
  kind: string;
  lead?: string | null;
  definition: string;
  otherNames?: readonly string[];
}

/** The floating definition card of a hovered story term, 320 px wide beside it. */
export function TermCard({ term, x, y }: { term: StoryTerm; x: number; y: number }) {
  return (
    <div className="qm-term-card" style={{ left: x, top: y, width: 320 }} role="tooltip">
      <div className="qm-term-head">
        <span className="qm-term-dot" style={{ background: term.color }} aria-hidden="true" />
        <strong>{term.name}</strong>
      </div>
      <div className="qm-term-kind">{term.kind}</div>
      {term.lead && <p className="qm-term-lead">{term.lead}</p>}
      <p>{term.definition}</p>
      {term.otherNames && term.otherNames.length > 0 && <p className="qm-term-aka">{`Also known as ${term.otherNames.join(" · ")}`}</p>}
    </div>
  );
}
