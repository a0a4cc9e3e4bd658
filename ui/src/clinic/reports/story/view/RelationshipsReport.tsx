// Undramatised Relationships: the Matrix links never staged together, and
// those that reached the page with their scene counts.

import { useMemo } from "react";
import { EmptyState, SceneButton, Section, Tile, Tiles } from "../../window/view/parts";
import type { ReportProps } from "../../window/registry";
import { NO_LINKS, relationships, type StagedLink } from "../model";

function LinkName({ link }: { link: StagedLink }) {
  return (
    <>
      <span className="qm-rp-chip" style={{ background: link.colour, color: "#fff" }}>
        {link.label}
      </span>
      <b>{link.chars.join(" · ")}</b>
      {link.name ? <span className="qm-rp-muted">{link.name}</span> : null}
    </>
  );
}

/** The Undramatised Relationships report. */
export function RelationshipsReport({ data, onScene }: ReportProps) {
  const r = useMemo(() => relationships(data.rows, data.matrixLinks), [data]);
  if (!r) return <EmptyState>{NO_LINKS}</EmptyState>;
  return (
    <div className="qm-rp-report">
      <Tiles>
        <Tile label="Relationships designed" value={r.links.length} note="in the matrix" />
        <Tile label="Reached the page" value={r.staged.length} note="staged in a scene" />
        <Tile
          label="Undramatised"
          value={r.stranded.length}
          note={r.stranded.length === 0 ? "all staged" : "never shown together"}
          tone={r.stranded.length > 0 ? "warning" : "good"}
        />
        <Tile label="Coverage" value={`${r.coverage}%`} note="of designed dynamics" />
      </Tiles>
      <div className="qm-rp-columns">
        <Section title="Never staged together">
          {r.stranded.length === 0 ? (
            <EmptyState>Every relationship you designed appears in at least one scene. Nothing is stranded in the planning.</EmptyState>
          ) : (
            <ul className="qm-rp-list">
              {r.stranded.map((l, k) => (
                <li key={l.id || k}>
                  <LinkName link={l} />
                  <span className="qm-rp-muted">0 scenes together</span>
                </li>
              ))}
            </ul>
          )}
        </Section>
        <Section title="Staged on the page">
          <ul className="qm-rp-list">
            {r.staged.map((l, k) => (
              <li key={l.id || k}>
                <LinkName link={l} />
                <SceneButton slot={l.scenes[0].i} onScene={onScene}>
                  {`${l.scenes.length} scene${l.scenes.length === 1 ? "" : "s"} →`}
                </SceneButton>
              </li>
            ))}
          </ul>
        </Section>
      </div>
    </div>
  );
}
