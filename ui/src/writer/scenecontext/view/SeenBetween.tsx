// How they see each other: the matrix's connections and perceptions between
// the characters on this card, read-only.

import { seenBetween, type SceneConnection, type ScenePerception } from "../model";

/** Props of `SeenBetween`. */
export interface SeenBetweenProps {
  chars: readonly string[];
  connections: readonly SceneConnection[];
  perceptions: readonly ScenePerception[];
}

export function SeenBetween({ chars, connections, perceptions }: SeenBetweenProps) {
  if (new Set(chars).size < 2) {
    return <p className="qm-scx-empty">Tag two or more characters on this scene to see how they see each other.</p>;
  }
  const seen = seenBetween({ connections: [...connections], perceptions: [...perceptions] }, chars);
  if (seen.connections.length === 0 && seen.perceptions.length === 0) {
    return (
      <p className="qm-scx-empty">
        No connections or reactions between these characters yet. Make them in the Character Motivation Matrix.
      </p>
    );
  }
  return (
    <ul className="qm-scx-list">
      {seen.connections.map((c, i) => (
        <li key={`c${c.id}:${i}`} className="qm-scx-entry" title={c.notes || undefined}>
          <span className="qm-scx-entry-head">
            {c.tag ? (
              <span className="qm-scx-tag" style={{ background: c.tag.fill, color: c.tag.ink }}>
                {c.tag.label}
              </span>
            ) : null}
            <span className="qm-scx-entry-char">{c.label}</span>
          </span>
          <span className="qm-scx-entry-text">{c.characters.join(" · ")}</span>
        </li>
      ))}
      {seen.perceptions.map((p, i) => (
        <li key={`p${p.id}:${i}`} className="qm-scx-entry" title={`${p.about}: ${p.motive}`}>
          <span className="qm-scx-entry-head">
            {p.tag ? (
              <span className="qm-scx-tag" style={{ background: p.tag.fill, color: p.tag.ink }}>
                {p.tag.label}
              </span>
            ) : null}
            <span className="qm-scx-entry-char">
              {p.char} on {p.about}
            </span>
          </span>
          <span className="qm-scx-entry-text">{p.text}</span>
        </li>
      ))}
    </ul>
  );
}
