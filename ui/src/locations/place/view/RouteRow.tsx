// One route from the panel's location: the other end, what the route says,
// and, open, its way editor, time table, the lines that explain the time,
// and its features.

import { routeEffects } from "../../effects";
import { craftDetailLines, featureLines, routeSummary, routeTrip } from "../../model";
import { closedRouteText, routeTimes, setRouteSurface, spaceRowText, waySourceLine, type RouteRow as Row } from "../model";
import { RouteFeatures } from "./RouteFeatures";
import { WayEditor } from "./WayEditor";
import { TimeTableView } from "./TimeTableView";
import type { PlacePanelProps } from "./placePanelProps";

type RowProps = Pick<
  PlacePanelProps,
  | "name"
  | "map"
  | "world"
  | "reader"
  | "unitWord"
  | "step"
  | "stepLabels"
  | "featurePicture"
  | "onEditFeature"
  | "onAddFeature"
  | "onChange"
  | "onSelect"
> & {
  row: Row;
  misfit: boolean;
  open: boolean;
  onToggle(): void;
};

export function RouteRow(props: RowProps) {
  const { row, map, world } = props;
  const { route, other, elsewhere } = row;
  const space = world.kind === "space";
  const present = routeEffects(map, route);
  const effects = present.map((p) => p.effect);
  const text = space ? spaceRowText(route, world.unit, props.reader) : routeSummary(map, route, { reader: props.reader, effects });
  const features = route.features ?? [];
  const shown = props.open ? text || "Not stated" : closedRouteText(text, features.length);
  const trip = routeTrip(map, route, effects);
  const lines = [
    ...(trip ? craftDetailLines(trip, props.unitWord) : []),
    ...(space ? [] : [waySourceLine(route)].filter((l): l is string => l !== null)),
    ...featureLines(route, present),
  ];
  return (
    <li data-route={route.id} className={props.open ? "is-open" : undefined}>
      <div className="qm-place-routehead">
        <button
          type="button"
          className="qm-place-toggle"
          aria-expanded={props.open}
          title={props.open ? "Close" : "Open"}
          onClick={props.onToggle}
        >
          <span className={props.misfit ? "qm-place-misfit" : "qm-place-arrow"}>{props.misfit ? "⚠" : "→"}</span>
        </button>
        <button type="button" className="qm-locmap-linkish qm-place-other" onClick={() => props.onSelect(other)}>
          {other}
          {elsewhere && <span className="qm-locmap-muted">, in {elsewhere}</span>}
        </button>
        <button
          type="button"
          className="qm-locmap-x"
          title="Remove this route"
          onClick={() => props.onChange({ ...map, routes: map.routes.filter((r) => r.id !== route.id) })}
        >
          ×
        </button>
      </div>
      <span className="qm-locmap-summary">{shown}</span>
      {props.open && (
        <div className="qm-place-routebody">
          {!space && !elsewhere && (
            <>
              <WayEditor
                surface={route.surface ?? null}
                mode={typeof route.mode === "string" && route.mode !== "" ? route.mode : null}
                onSurface={(s) => props.onChange(setRouteSurface(map, route.id, s))}
              />
              <TimeTableView table={routeTimes(map, route)} />
            </>
          )}
          {lines.map((line) => (
            <p key={line} className="qm-locmap-hint">
              {line}
            </p>
          ))}
          <RouteFeatures {...props} route={route} />
          {props.onAddFeature && !elsewhere && (
            <button
              type="button"
              className="qm-button qm-locmap-addfeature"
              title={space ? "Put a star, a planet or a field on this route" : "Put a mountain, a canyon or a cave on this route"}
              onClick={() => props.onAddFeature!(route.id)}
            >
              + Feature
            </button>
          )}
        </div>
      )}
    </li>
  );
}
