// Location Usage: scenes and words per setting, single-use places and the
// scenes with no place.

import { useMemo } from "react";
import { BarRow, EmptyState, InsightList, Section, Tile, Tiles, grouped } from "../../window/view/parts";
import type { ReportProps } from "../../window/registry";
import { LOCATION_COLOURS, UNSPECIFIED, locationUsage, shortPlaceName } from "../model";

/** The Location Usage report. */
export function LocationsReport({ data, onScene }: ReportProps) {
  const u = useMemo(() => locationUsage(data.rows), [data]);
  if (u.named.length === 0) return <EmptyState>No locations set on scenes yet.</EmptyState>;
  const top = Math.max(1, u.groups[0].scenes.length);
  let colour = 0;
  return (
    <div className="qm-rp-report">
      <Tiles>
        <Tile label="Locations used" value={u.named.length} note="named settings" />
        <Tile label="Most-used" value={`${u.groups[0].scenes.length} sc`} note={u.groups[0].name} />
        <Tile
          label="Single-use"
          value={u.singleUse.length}
          note={
            u.singleUse.length === 0
              ? "none"
              : u.singleUse
                  .slice(0, 3)
                  .map((g) => shortPlaceName(g.name))
                  .join(", ")
          }
        />
        <Tile label="No location set" value={`${u.unassigned} sc`} note="unassigned scenes" />
      </Tiles>
      <Section title="Scenes per setting">
        <ul className="qm-rp-bars">
          {u.groups.map((g) => {
            const fill = g.name === UNSPECIFIED ? undefined : LOCATION_COLOURS[colour++ % LOCATION_COLOURS.length];
            return (
              <BarRow
                key={g.name}
                label={
                  <button type="button" className="qm-rp-scene" onClick={() => onScene(g.scenes[0].i)}>
                    {g.name}
                  </button>
                }
                value={(100 * g.scenes.length) / top}
                colour={fill}
                faint={!fill}
                note={`${g.scenes.length} sc · ${grouped(g.words)} w`}
              />
            );
          })}
        </ul>
      </Section>
      <InsightList insights={u.insights} onScene={onScene} />
    </div>
  );
}
