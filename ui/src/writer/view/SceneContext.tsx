// The Scene Context panel of the Beat Writer: what the card says about its
// place in the story and what the scene is for.

import type { BeatWriterRequest } from "../model/beatWriterRequest";

/** What the panel is given. */
export interface SceneContextProps {
  request: BeatWriterRequest;
}

/** The act, chapter, location, characters and purpose that are set, or a note that none is. */
export function SceneContext({ request }: SceneContextProps) {
  const purpose = request.purpose;
  const rows: [string, string | null | undefined][] = [
    ["Act", request.actLabel],
    ["Chapter", request.chapterTag],
    ["Location", request.location],
    ["Characters", request.chars && request.chars.length > 0 ? request.chars.join(", ") : null],
    ["Goal", purpose?.goal],
    ["Conflict", purpose?.conflict],
    ["Outcome", purpose?.outcome],
  ];
  const shown = rows.filter(([, v]) => typeof v === "string" && v.trim() !== "");
  return (
    <aside className="bw-context" aria-label="Scene Context">
      <div className="bw-context-title">Scene Context</div>
      {shown.length === 0 ? <p className="bw-muted">Nothing is set on this card yet.</p> : null}
      {shown.map(([label, value]) => (
        <div key={label} className="bw-context-row">
          <span className="bw-context-label">{label}</span>
          <span>{value}</span>
        </div>
      ))}
    </aside>
  );
}
