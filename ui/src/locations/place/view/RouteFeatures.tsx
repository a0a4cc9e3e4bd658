// The features along one route, nearest the panel's location first: each
// with its picture and name (a click changes it), its span in the story and
// a way to remove it; dragged onto another, above or below its middle, they
// take a new order and spread evenly again.

import { useState, type DragEvent } from "react";
import { presentAt, removeFeature, reorderFeatures, whenText, type Feature, type LocationMap, type Route } from "../../model";
import { droppedOrder, featuresFromHere, nearestFirstText } from "../model";
import type { PlacePanelProps } from "./placePanelProps";

type FeaturesProps = Pick<PlacePanelProps, "name" | "map" | "step" | "stepLabels" | "featurePicture" | "onEditFeature" | "onChange"> & {
  route: Route;
};

const nameOf = (f: Feature) =>
  typeof f.look.choices.name === "string" && f.look.choices.name.trim() !== "" ? f.look.choices.name : "Feature";

function withRoute(map: LocationMap, route: Route): LocationMap {
  return { ...map, routes: map.routes.map((r) => (r.id === route.id ? route : r)) };
}

export function RouteFeatures(props: FeaturesProps) {
  const { route, name } = props;
  const [dragging, setDragging] = useState<string | null>(null);
  const list = featuresFromHere(route, name);
  if (list.length === 0) return null;
  const drop = (e: DragEvent<HTMLLIElement>, target: string) => {
    e.preventDefault();
    const box = e.currentTarget.getBoundingClientRect();
    const order = dragging ? droppedOrder(route, name, dragging, target, e.clientY > box.top + box.height / 2) : null;
    setDragging(null);
    if (order) props.onChange(withRoute(props.map, reorderFeatures(route, order)));
  };
  return (
    <div className="qm-place-features">
      {list.length >= 2 && <p className="qm-locmap-hint">{nearestFirstText(name)}</p>}
      <ul>
        {list.map((f) => {
          const here = presentAt(f, props.step);
          const picture = props.featurePicture(route, f);
          const edit = props.onEditFeature ? () => props.onEditFeature!(route.id, f.id) : undefined;
          return (
            <li
              key={f.id}
              data-feature={f.id}
              className={here ? undefined : "is-away"}
              draggable
              onDragStart={(e) => {
                setDragging(f.id);
                e.dataTransfer?.setData("text/plain", f.id);
              }}
              onDragEnd={() => setDragging(null)}
              onDragOver={(e) => dragging !== null && e.preventDefault()}
              onDrop={(e) => drop(e, f.id)}
            >
              <button type="button" className="qm-place-feature" title="Change this feature" onClick={edit} disabled={!edit}>
                <span className="qm-place-featurepic">{picture ? <img src={picture} alt="" /> : null}</span>
                <span>
                  {nameOf(f)}
                  {here ? "" : ": not here now"}
                  {f.when && <small>{whenText(f.when, (s) => props.stepLabels[s])}</small>}
                </span>
              </button>
              <button
                type="button"
                className="qm-locmap-x"
                title="Remove this feature"
                onClick={() => props.onChange(withRoute(props.map, removeFeature(route, f.id)))}
              >
                ×
              </button>
            </li>
          );
        })}
      </ul>
    </div>
  );
}
