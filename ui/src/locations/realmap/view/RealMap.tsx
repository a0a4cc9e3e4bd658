// The real map of a real world: the globe drawn by the map controller, with
// the view's own HTML markers and route labels placed over it at the
// projected pins on every camera move, and under them the places' own
// pictures, the story's journeys with no route, the lines of routes whose
// markers are spread round a shared pin, and the routes' features on their
// lines, which a drag moves along the route. Names and labels are text nodes.

import { useEffect, useLayoutEffect, useMemo, useRef, useState, type PointerEvent as ReactPointerEvent } from "react";
import {
  dragShare,
  FEATURE_DRAG_PX,
  labelDropBelow,
  shareAlong,
  type Feature,
  type KeptPicture,
  type LocationMap,
  type ReaderUnit,
  type Route,
  type World,
} from "../../model";
import type { LatLng } from "../model/coordinates";
import type { MapServices } from "../model/mapServices";
import { journeyLines, type JourneyEnds } from "../model/journeyLines";
import { isMisfit, overlayFrame, pinnedNames, realMisfitNotice } from "../model/overlayFrame";
import { spreadNames } from "../model/pinLayout";
import { realPlacePictures } from "../model/placePictures";
import { realRouteFeatures } from "../model/routeFeatureSpots";
import { RouteFeatureMark } from "./RouteFeatureMark";
import { lookOf, MAP_LOOKS, type MapLook } from "../model/worldStyles";
import { createMapController, type MapController, type MapStatus, type Padding } from "./mapController";
import "maplibre-gl/dist/maplibre-gl.css";
import "./realMap.css";

export interface RealMapProps {
  map: LocationMap;
  world: World;
  /** The locations of the shown world, by name. */
  names: readonly string[];
  photos: Readonly<Record<string, string>>;
  scenes: ReadonlyMap<string, number>;
  selected: string | null;
  reader: ReaderUnit;
  marker: number;
  services: MapServices;
  opacityOf(name: string): number;
  /** The location waiting for a click to be pinned, if any. */
  dropping: string | null;
  onSelect(name: string | null): void;
  onDropped(name: string, at: LatLng): void;
  onContext(at: LatLng, screen: { x: number; y: number }): void;
  onLook(look: MapLook): void;
  onController(c: MapController | null): void;
  /** The camera's zoom when it comes to rest, for the zoom control. */
  onZoom(zoom: number): void;
  /** A pin another screen asked to show: the map goes there. */
  focus: LatLng | null;
  /** The story's journeys with no route yet; a click on one chooses it. */
  journeys: readonly JourneyEnds[];
  onJourney(key: string): void;
  /** The map area's size, for leaving out pictures far outside it. */
  width: number;
  height: number;
  /** The timeline's step the features are shown at (null: the whole story). */
  step: number | null;
  routeKm(route: Route): number | null;
  /** The cached picture of a feature without its own snapshot (drawn ahead by the map). */
  cachedPicture(feature: Feature, routeKm: number | null): KeptPicture | null;
  selectedFeature: string | null;
  onFeature(routeId: string, featureId: string): void;
  onFeatureMove(routeId: string, featureId: string, share: number): void;
}

export const REAL_MAP_PADDING: Padding = { top: 110, right: 110, bottom: 110, left: 420 };
export const OFFLINE_TEXT =
  "The real map needs the internet. Locations, pins and routes all still work, and the map comes back when you are online.";
const AMBER = "#f59e0b";

function initialsOf(name: string): string {
  const words = name
    .trim()
    .replace(/^the\s+/i, "")
    .split(/\s+/)
    .filter(Boolean);
  return words
    .slice(0, 2)
    .map((w) => Array.from(w)[0] ?? "")
    .join("")
    .toUpperCase();
}

export function RealMap(props: RealMapProps) {
  const box = useRef<HTMLDivElement>(null);
  const [controller, setController] = useState<MapController | null>(null);
  const [status, setStatus] = useState<MapStatus>("loading");
  const [, setFrame] = useState(0);
  const press = useRef<{ routeId: string; id: string; start: { x: number; y: number }; moved: boolean } | null>(null);
  const [featureDrag, setFeatureDrag] = useState<{ routeId: string; id: string; share: number } | null>(null);
  const look = lookOf(props.world.look);
  // The controller's callbacks read the latest props through this.
  const live = useRef(props);
  live.current = props;

  const pins = useMemo(() => pinnedNames(props.map, props.names), [props.map, props.names]);

  useLayoutEffect(() => {
    const el = box.current;
    if (!el) return;
    const start = pins.map((p) => ({ lat: p.lat, lng: p.lng }));
    let made: MapController | null = null;
    const zoomed = () => {
      if (made && made.status() === "ready") live.current.onZoom(Math.round(made.zoom() * 100) / 100);
    };
    const c = createMapController(el, {
      look,
      services: props.services,
      start,
      padding: REAL_MAP_PADDING,
      metric: props.reader === "km",
      onStatus: (s) => {
        setStatus(s);
        zoomed();
      },
      onMove: () => setFrame((n) => n + 1),
      // The zoom control follows when the camera rests, so a move redraws only the map's own layer.
      onMoveEnd: zoomed,
      onClick: (at) => {
        const p = live.current;
        if (p.dropping !== null) p.onDropped(p.dropping, at);
        else if (p.selected !== null) p.onSelect(null);
      },
      onRightClick: (at, screen) => live.current.onContext(at, screen),
    });
    made = c;
    setController(c);
    props.onController(c);
    return () => {
      props.onController(null);
      c.destroy();
    };
    // The map is made once per world and service set; later changes go through the controller.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [props.world.id, props.services]);

  useEffect(() => controller?.setLook(look), [controller, look]);
  // The lines are the map's own layer: they move with the globe at no cost to the page. Those
  // with an end spread off its pin are drawn over it between the markers instead.
  const lines = useMemo(() => {
    const at = new Map(pins.map((p) => [p.name, p]));
    return props.map.routes.flatMap((r) => {
      const a = at.get(r.a);
      const b = at.get(r.b);
      return a && b ? [{ id: r.id, a, b, misfit: isMisfit(props.map, r) }] : [];
    });
  }, [props.map, pins]);
  const spread = useMemo(() => spreadNames(pins, props.marker), [pins, props.marker]);
  const pinLines = useMemo(() => {
    const joined = new Map(props.map.routes.map((r) => [r.id, r]));
    return lines.filter((l) => !spread.has(joined.get(l.id)!.a) && !spread.has(joined.get(l.id)!.b));
  }, [lines, spread, props.map.routes]);
  useEffect(() => controller?.setRoutes(pinLines), [controller, pinLines]);
  useEffect(() => {
    if (controller && props.focus) controller.focus(props.focus, REAL_MAP_PADDING);
  }, [controller, props.focus]);
  useEffect(() => controller?.setMetric(props.reader === "km"), [controller, props.reader]);

  const ready = controller !== null && status === "ready";
  const project = (p: LatLng) => controller?.project(p) ?? null;
  const frame = ready ? overlayFrame(props.map, props.world.id, pins, project, props.marker, props.reader) : { markers: [], routes: [] };
  const pictures = ready
    ? realPlacePictures(props.map, props.world.unit, frame.markers, project, { width: props.width, height: props.height })
    : [];
  const journeys = journeyLines(props.journeys, frame.markers);
  const features = ready
    ? realRouteFeatures(props.map, frame.routes, project, props.step, props.routeKm, props.cachedPicture, props, featureDrag)
    : [];
  // As on the drawn map, a route's label goes below the lowest of its pictures.
  const labelDrop = new Map<string, number>();
  for (const f of features) labelDrop.set(f.routeId, Math.max(labelDrop.get(f.routeId) ?? 0, labelDropBelow([f])));
  const local = (e: { clientX: number; clientY: number }) => {
    const r = box.current?.getBoundingClientRect();
    return { x: e.clientX - (r?.left ?? 0), y: e.clientY - (r?.top ?? 0) };
  };
  const featureDown = (e: ReactPointerEvent, routeId: string, id: string) => {
    if (e.button !== 0) return;
    e.stopPropagation();
    try {
      (e.currentTarget as Element).setPointerCapture?.(e.pointerId);
    } catch {
      // A press the engine does not track as a pointer is followed without capture.
    }
    press.current = { routeId, id, start: local(e), moved: false };
  };
  const featureMove = (e: ReactPointerEvent) => {
    const p = press.current;
    if (!p) return;
    const at = local(e);
    if (!p.moved && Math.hypot(at.x - p.start.x, at.y - p.start.y) <= FEATURE_DRAG_PX) return;
    p.moved = true;
    const route = frame.routes.find((r) => r.route.id === p.routeId);
    if (route) setFeatureDrag({ routeId: p.routeId, id: p.id, share: dragShare(shareAlong(route.a, route.b, at)) });
  };
  const featureUp = () => {
    const p = press.current;
    press.current = null;
    if (!p) return;
    if (p.moved && featureDrag) props.onFeatureMove(p.routeId, p.id, featureDrag.share);
    else props.onFeature(p.routeId, p.id);
    setFeatureDrag(null);
  };
  const half = props.marker / 2;
  const notice = realMisfitNotice(lines.filter((l) => l.misfit).length);

  return (
    <div className={`qm-realmap${props.dropping !== null ? " is-dropping" : ""}`} data-status={status} data-look={look}>
      <div className="qm-realmap-canvas" ref={box} />
      <svg className="qm-realmap-over" aria-hidden="false">
        {pictures.map((p) => (
          <image
            key={`picture-${p.name}`}
            className="qm-realmap-picture"
            data-location={p.name}
            href={p.href}
            x={p.x}
            y={p.y}
            width={p.width}
            height={p.height}
            opacity={props.opacityOf(p.name)}
          />
        ))}
        {frame.routes.map(({ route: r, a, b, misfit, spread: off }) =>
          off ? (
            <line
              key={`route-${r.id}`}
              data-route={r.id}
              className={`qm-locmap-route${misfit ? " is-misfit" : ""}`}
              x1={a.x}
              y1={a.y}
              x2={b.x}
              y2={b.y}
              strokeDasharray={misfit ? "6 5" : undefined}
            />
          ) : null,
        )}
        {journeys.map((j) => (
          <g key={j.key} className="qm-realmap-journey" data-journey={j.key} onClick={() => props.onJourney(j.key)}>
            <title>A journey in your story with no route yet</title>
            <line className="qm-realmap-journeyhit" x1={j.a.x} y1={j.a.y} x2={j.b.x} y2={j.b.y} />
            <line className="qm-locmap-journeyline" x1={j.a.x} y1={j.a.y} x2={j.b.x} y2={j.b.y} />
          </g>
        ))}
        <g className="qm-realmap-features" onPointerMove={featureMove} onPointerUp={featureUp}>
          {features.map((f) => (
            <RouteFeatureMark
              key={f.feature.id}
              drawn={f}
              selected={props.selectedFeature === f.feature.id}
              dragged={featureDrag?.id === f.feature.id}
              onPointerDown={(e) => featureDown(e, f.routeId, f.feature.id)}
            />
          ))}
        </g>
        {frame.markers.map((m) =>
          m.spot ? (
            <g key={`spot-${m.name}`} className="qm-realmap-spot">
              <line x1={m.spot.x} y1={m.spot.y} x2={m.x} y2={m.y} />
              <circle cx={m.spot.x} cy={m.spot.y} r={3.5} fill={AMBER} />
            </g>
          ) : null,
        )}
      </svg>
      {frame.routes.map(({ route: r, a, b, label }) =>
        label === "" ? null : (
          <div
            key={r.id}
            className="qm-realmap-pill"
            data-route={r.id}
            title={`${r.a} to ${r.b}`}
            style={{
              transform: `translate(${(a.x + b.x) / 2}px, ${(a.y + b.y) / 2 + (labelDrop.get(r.id) ?? 0)}px) translate(-50%, -50%)`,
            }}
          >
            {label}
          </div>
        ),
      )}
      {frame.markers.map((s) => {
        const name = s.name;
        const photo = props.photos[name] ?? props.map.places[name]?.lookSnap ?? null;
        const scenes = props.scenes.get(name) ?? 0;
        return (
          <button
            key={name}
            type="button"
            className={`qm-realmap-marker${props.selected === name ? " is-selected" : ""}`}
            data-location={name}
            title={name}
            aria-pressed={props.selected === name}
            style={{ left: s.x - half, top: s.y - half, width: props.marker, height: props.marker, opacity: props.opacityOf(name) }}
            onClick={() => props.onSelect(props.selected === name ? null : name)}
            onContextMenu={(e) => e.preventDefault()}
          >
            {photo ? (
              <img src={photo} alt="" draggable={false} />
            ) : (
              <span style={{ fontSize: props.marker > 60 ? 22 : 12 }}>{initialsOf(name)}</span>
            )}
            {scenes > 0 && <em className="qm-realmap-badge">{scenes}</em>}
            <strong className="qm-realmap-name">{name}</strong>
          </button>
        );
      })}
      <div className="qm-realmap-looks" role="group" aria-label="Map style">
        {MAP_LOOKS.map((l) => (
          <button key={l.id} type="button" title={l.hint} aria-pressed={look === l.id} onClick={() => props.onLook(l.id)}>
            {l.button}
          </button>
        ))}
      </div>
      {props.dropping !== null && (
        <div className="qm-realmap-banner" role="status">
          Click the map where {props.dropping} is
        </div>
      )}
      {notice && <div className="qm-locmap-notice">{notice}</div>}
      {status === "offline" && (
        <div className="qm-realmap-offline" role="status">
          {OFFLINE_TEXT}
        </div>
      )}
    </div>
  );
}
