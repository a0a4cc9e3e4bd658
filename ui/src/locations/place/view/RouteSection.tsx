// "Routes from here": the routes of the panel's location, open or closed
// (three or more start closed), and the form that adds one.

import { useState } from "react";
import { noRoutesText, routesFrom, routesStartClosed } from "../model";
import { AddRouteFormView } from "./AddRouteFormView";
import { RouteRow } from "./RouteRow";
import type { PlacePanelProps } from "./placePanelProps";

export type RouteSectionProps = PlacePanelProps & {
  others: readonly string[];
  elsewhere: readonly { world: PlacePanelProps["world"]; names: readonly string[] }[];
  formOpen: boolean;
  onForm(open: boolean): void;
};

export function RouteSection(props: RouteSectionProps) {
  const rows = routesFrom(props.map, props.name);
  // Closed rows are kept, so a route added later shows open.
  const [closed, setClosed] = useState<ReadonlySet<string>>(
    () => new Set(routesStartClosed(rows.length) ? rows.map((r) => r.route.id) : []),
  );
  const allOpen = rows.every((r) => !closed.has(r.route.id));
  const canAdd = props.others.length > 0;
  const toggle = (id: string) => {
    const next = new Set(closed);
    if (next.has(id)) next.delete(id);
    else next.add(id);
    setClosed(next);
  };
  return (
    <section className="qm-place-section" aria-label="Routes from here">
      <div className="qm-place-sectionhead">
        <h4>
          Routes from here <span className="qm-locmap-count">{rows.length}</span>
        </h4>
        {rows.length > 1 && (
          <button
            type="button"
            className="qm-locmap-linkish"
            onClick={() => setClosed(allOpen ? new Set(rows.map((r) => r.route.id)) : new Set())}
          >
            {allOpen ? "Close all" : "Open all"}
          </button>
        )}
        {canAdd && (
          <button
            type="button"
            className="qm-button"
            title="A route from here to another location"
            onClick={() => props.onForm(!props.formOpen)}
          >
            {props.formOpen ? "Cancel" : "+ Route"}
          </button>
        )}
      </div>
      {props.formOpen && (
        <AddRouteFormView
          name={props.name}
          map={props.map}
          world={props.world}
          others={props.others}
          elsewhere={props.elsewhere}
          unitWord={props.unitWord}
          factor={props.factor}
          onChange={props.onChange}
          onDone={() => props.onForm(false)}
        />
      )}
      {rows.length === 0 ? (
        <p className="qm-locmap-hint">{noRoutesText(props.others.length === 0, props.world.name)}</p>
      ) : (
        <ul className="qm-locmap-routes">
          {rows.map((row) => (
            <RouteRow
              key={row.route.id}
              {...props}
              row={row}
              misfit={props.misfits.has(row.route.id)}
              open={!closed.has(row.route.id)}
              onToggle={() => toggle(row.route.id)}
            />
          ))}
        </ul>
      )}
    </section>
  );
}
