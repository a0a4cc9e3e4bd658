// The drawn plane of an invented or space world in SVG: routes with their
// label pills, the journeys with no route as dotted lines, and a marker per
// laid-out location. Dragging a marker hand-places it; dragging the ground
// pans; Control or Command with the wheel zooms about the cursor. Every
// name is a text node.
//
// A pan moves the drawn plane as it stands, with no new render, and hands
// the view up once the wheel rests or the press ends: rendering the whole
// map again for every wheel step held each frame of a pan back.

import {
  Fragment,
  useLayoutEffect,
  useRef,
  useState,
  type MouseEvent as ReactMouseEvent,
  type PointerEvent as ReactPointerEvent,
  type SyntheticEvent,
  type WheelEvent,
} from "react";
import { dragShare, featuresOnRoute, FEATURE_DRAG_PX, labelDropBelow, shareAlong, type Feature, type KeptPicture } from "../../model";
import type { PlacePicture } from "../../realmap";
import { RouteFeatureMark } from "../../realmap/view";
import { initials, planeShift, sameView, toScreen, toWorld, zoomAbout, type DrawnRoute, type Point, type ViewTransform } from "../model";

export interface DrawnMarker {
  name: string;
  world: Point;
  photo: string | null;
  scenes: number;
  opacity: number;
  selected: boolean;
  present: boolean;
  labelled: boolean;
}

export interface DrawnJourney {
  key: string;
  a: string;
  b: string;
}

export interface DrawnStub {
  key: string;
  from: string;
  end: Point;
  label: string;
  title: string;
}

export interface DrawnMapProps {
  width: number;
  height: number;
  transform: ViewTransform;
  routes: readonly DrawnRoute[];
  markers: readonly DrawnMarker[];
  /** The places' own pictures, drawn behind everything at their markers. */
  pictures?: readonly PlacePicture[];
  journeys: readonly DrawnJourney[];
  /** Routes leading to other worlds, ending at the area's edge. */
  stubs: readonly DrawnStub[];
  /** A route's colour by its journeys' Tension, or null for the plain line. */
  colourOf(route: DrawnRoute): string | null;
  marker: number;
  /** Labels show for routes touching the selection, or all when nothing is selected. */
  selected: string | null;
  onSelect(name: string | null): void;
  onPlace(name: string, at: Point, frozen: ViewTransform): void;
  onView(t: ViewTransform): void;
  onJourney(key: string): void;
  onStub(key: string): void;
  /** A right click on the map, at a point of the map's own pixels. */
  onContext(at: Point): void;
  /** The timeline's step the features are shown at (null: the whole story). */
  step: number | null;
  routeKm(route: DrawnRoute): number | null;
  selectedFeature: string | null;
  onFeature(routeId: string, featureId: string): void;
  onFeatureMove(routeId: string, featureId: string, share: number): void;
  /** The cached picture of a feature without its own snapshot (drawn ahead by the map). */
  cachedPicture?(feature: Feature, routeKm: number | null): KeptPicture | null;
  /** A click on a route's line, at its share of the route; absent when features cannot be added. */
  onRouteClick?(routeId: string, share: number): void;
}

const DRAG_PX = 3;
/** How long the wheel must rest before a pan's view is handed up. */
export const PAN_REST_MS = 180;
const AMBER = "#f59e0b";

interface Press {
  kind: "marker" | "ground" | "feature";
  name?: string;
  /** The feature's route and id. */
  feature?: { routeId: string; id: string };
  start: Point;
  origin: ViewTransform;
  moved: boolean;
}

const pillWidth = (text: string) => Math.min(360, 6.4 * text.length + 20);

export function DrawnMap(props: DrawnMapProps) {
  const { transform: t, marker } = props;
  const svgRef = useRef<SVGSVGElement>(null);
  const press = useRef<Press | null>(null);
  const [drag, setDrag] = useState<{ name: string; at: Point } | null>(null);
  const [featureDrag, setFeatureDrag] = useState<{ id: string; share: number } | null>(null);

  // The view the plane was last rendered for, the one the writer has panned to since (null: none),
  // and the one last handed up, which a pan made after it must outlive.
  const planeRef = useRef<SVGGElement>(null);
  const textsRef = useRef<HTMLDivElement>(null);
  const pillsRef = useRef<HTMLDivElement>(null);
  const drawnFor = useRef<ViewTransform>(t);
  const wanted = useRef<ViewTransform | null>(null);
  const handedUp = useRef<ViewTransform | null>(null);
  const rest = useRef<number | undefined>(undefined);
  const shift = () => {
    const w = wanted.current;
    const { s, dx, dy } = w ? planeShift(drawnFor.current, w) : { s: 1, dx: 0, dy: 0 };
    const still = s === 1 && dx === 0 && dy === 0;
    const css = still ? "" : `translate(${dx}px, ${dy}px)${s === 1 ? "" : ` scale(${s})`}`;
    if (still) planeRef.current?.removeAttribute("transform");
    else planeRef.current?.setAttribute("transform", `translate(${dx} ${dy})${s === 1 ? "" : ` scale(${s})`}`);
    for (const layer of [textsRef.current, pillsRef.current]) if (layer) layer.style.transform = css;
  };
  useLayoutEffect(() => {
    drawnFor.current = t;
    const w = wanted.current;
    // A newer pan than the view just drawn stays; one that this view meets, or that another change overrode, goes.
    if (w && (sameView(w, t) || !handedUp.current || !sameView(handedUp.current, t))) wanted.current = null;
    handedUp.current = null;
    shift();
  }, [t.k, t.x, t.y]); // eslint-disable-line react-hooks/exhaustive-deps
  useLayoutEffect(() => () => window.clearTimeout(rest.current), []);
  const seen = (): ViewTransform => wanted.current ?? t;
  const handUp = (next: ViewTransform) => {
    window.clearTimeout(rest.current);
    rest.current = undefined;
    handedUp.current = next;
    props.onView(next);
  };
  /** Hands a resting pan up at once, before anything reads the view. */
  const settle = () => {
    if (rest.current !== undefined && wanted.current) handUp(wanted.current);
  };
  const panTo = (next: ViewTransform) => {
    wanted.current = next;
    shift();
  };
  const pressHere = (e: SyntheticEvent) => {
    e.stopPropagation();
    settle();
  };

  const local = (e: { clientX: number; clientY: number }): Point => {
    const box = svgRef.current?.getBoundingClientRect();
    return { x: e.clientX - (box?.left ?? 0), y: e.clientY - (box?.top ?? 0) };
  };
  const byName = new Map(props.markers.map((m) => [m.name, m]));
  const screenOf = (name: string): Point | null => {
    if (drag?.name === name) return drag.at;
    const m = byName.get(name);
    return m ? toScreen(m.world, t) : null;
  };

  const down = (e: ReactPointerEvent, kind: Press["kind"], name?: string, feature?: Press["feature"]) => {
    if (e.button !== 0) return;
    e.stopPropagation();
    settle();
    try {
      (e.currentTarget as Element).setPointerCapture?.(e.pointerId);
    } catch {
      // A press the engine does not track as a pointer (a synthetic one) is followed without capture.
    }
    press.current = { kind, name, feature, start: local(e), origin: seen(), moved: false };
  };
  const routeEnds = (routeId: string): [Point, Point] | null => {
    const r = props.routes.find((x) => x.route.id === routeId);
    const a = r ? screenOf(r.a) : null;
    const b = r ? screenOf(r.b) : null;
    return a && b ? [a, b] : null;
  };
  const move = (e: ReactPointerEvent) => {
    const p = press.current;
    if (!p) return;
    const at = local(e);
    if (!p.moved && Math.hypot(at.x - p.start.x, at.y - p.start.y) <= (p.kind === "feature" ? FEATURE_DRAG_PX : DRAG_PX)) return;
    p.moved = true;
    if (p.kind === "feature" && p.feature) {
      const ends = routeEnds(p.feature.routeId);
      if (ends) setFeatureDrag({ id: p.feature.id, share: dragShare(shareAlong(ends[0], ends[1], at)) });
    } else if (p.kind === "marker" && p.name) setDrag({ name: p.name, at });
    else panTo({ ...p.origin, x: p.origin.x + at.x - p.start.x, y: p.origin.y + at.y - p.start.y });
  };
  const up = (e: ReactPointerEvent) => {
    const p = press.current;
    press.current = null;
    if (!p) return;
    if (p.kind === "feature" && p.feature) {
      if (p.moved && featureDrag) props.onFeatureMove(p.feature.routeId, p.feature.id, featureDrag.share);
      else props.onFeature(p.feature.routeId, p.feature.id);
      setFeatureDrag(null);
    } else if (p.kind === "marker" && p.name) {
      if (p.moved) props.onPlace(p.name, toWorld(local(e), seen()), seen());
      else props.onSelect(props.selected === p.name ? null : p.name);
      setDrag(null);
    } else if (!p.moved) props.onSelect(null);
    else if (wanted.current) handUp(wanted.current);
  };
  const wheel = (e: WheelEvent) => {
    const from = seen();
    if (e.ctrlKey || e.metaKey) {
      const next = zoomAbout(from, Math.exp(-0.004 * e.deltaY), local(e));
      panTo(next);
      handUp(next);
      return;
    }
    panTo({ ...from, x: from.x - e.deltaX, y: from.y - e.deltaY });
    window.clearTimeout(rest.current);
    rest.current = window.setTimeout(() => {
      rest.current = undefined;
      if (wanted.current) handUp(wanted.current);
    }, PAN_REST_MS);
  };
  const context = (e: ReactMouseEvent) => {
    e.preventDefault();
    settle();
    props.onContext(local(e));
  };

  const touches = (r: DrawnRoute) => props.selected === null || r.a === props.selected || r.b === props.selected;
  const opacityOf = (name: string) => byName.get(name)?.opacity ?? 1;

  return (
    <>
      <svg
        ref={svgRef}
        className="qm-locmap-svg"
        width={props.width}
        height={props.height}
        onPointerDown={(e) => down(e, "ground")}
        onPointerMove={move}
        onPointerUp={up}
        onWheel={wheel}
        onContextMenu={context}
      >
        <g ref={planeRef}>
          <g className="qm-locmap-placepictures">
            {(props.pictures ?? []).map((p) => {
              // A marker being dragged takes its picture along.
              const m = byName.get(p.name);
              const from = m && drag?.name === p.name ? toScreen(m.world, t) : null;
              const dx = from ? drag!.at.x - from.x : 0;
              const dy = from ? drag!.at.y - from.y : 0;
              return (
                <image
                  key={p.name}
                  data-location={p.name}
                  href={p.href}
                  x={p.x + dx}
                  y={p.y + dy}
                  width={p.width}
                  height={p.height}
                  opacity={opacityOf(p.name)}
                />
              );
            })}
          </g>
          <g className="qm-locmap-journeys">
            {props.journeys.map((j) => {
              const a = screenOf(j.a);
              const b = screenOf(j.b);
              if (!a || !b) return null;
              return (
                <line
                  key={j.key}
                  data-journey={j.key}
                  x1={a.x}
                  y1={a.y}
                  x2={b.x}
                  y2={b.y}
                  className="qm-locmap-journeyline"
                  onPointerDown={pressHere}
                  onClick={() => props.onJourney(j.key)}
                >
                  <title>A journey in your story with no route yet</title>
                </line>
              );
            })}
          </g>
          <g className="qm-locmap-routes-layer">
            {props.routes.map((r) => {
              const a = screenOf(r.a);
              const b = screenOf(r.b);
              if (!a || !b) return null;
              const dim = touches(r) ? 1 : 0.35;
              // One path attribute per line rather than four: a drop moves every route at once.
              const d = `M${a.x} ${a.y}L${b.x} ${b.y}`;
              return (
                <Fragment key={r.route.id}>
                  <path
                    d={d}
                    className={`qm-locmap-route${r.misfit ? " is-misfit" : ""}`}
                    style={!r.misfit && props.colourOf(r) ? { stroke: props.colourOf(r)! } : undefined}
                    strokeDasharray={r.misfit ? "6 5" : r.unknownLength ? "2 5" : undefined}
                    opacity={Math.min(opacityOf(r.a), opacityOf(r.b)) * dim}
                  />
                  {props.onRouteClick && (
                    <path
                      d={d}
                      className="qm-locmap-routehit"
                      data-route={r.route.id}
                      onPointerDown={pressHere}
                      onClick={(e) => {
                        const box = (e.currentTarget.ownerSVGElement ?? e.currentTarget).getBoundingClientRect();
                        const at = { x: e.clientX - box.left, y: e.clientY - box.top };
                        props.onRouteClick!(r.route.id, Math.min(0.95, Math.max(0.05, shareAlong(a, b, at))));
                      }}
                    >
                      <title>Add a feature here</title>
                    </path>
                  )}
                </Fragment>
              );
            })}
          </g>
          <g className="qm-locmap-stubs">
            {props.stubs.map((st) => {
              const from = screenOf(st.from);
              if (!from) return null;
              const w = 7 * st.label.length + 40;
              return (
                <g key={st.key}>
                  <line x1={from.x} y1={from.y} x2={st.end.x} y2={st.end.y} className="qm-locmap-stubline" />
                  <g
                    className="qm-locmap-stub"
                    data-stub={st.key}
                    transform={`translate(${st.end.x} ${st.end.y})`}
                    onPointerDown={pressHere}
                    onClick={() => props.onStub(st.key)}
                  >
                    <title>{st.title}</title>
                    <rect x={-w / 2} y={-15} width={w} height={30} rx={15} />
                    <text textAnchor="middle" dominantBaseline="central">
                      {st.label}
                    </text>
                  </g>
                </g>
              );
            })}
          </g>
          <g className="qm-locmap-features">
            {props.routes.flatMap((r) => {
              const ends = routeEnds(r.route.id);
              if (!ends || !r.route.features) return [];
              const dragged = featureDrag && r.route.features.some((f) => f.id === featureDrag.id) ? featureDrag : null;
              const km = props.routeKm(r);
              const cached = props.cachedPicture ? (f: Feature) => props.cachedPicture!(f, km) : undefined;
              return featuresOnRoute(r.route, ends[0], ends[1], props.step, km, dragged, cached).map((f) => (
                <RouteFeatureMark
                  key={f.feature.id}
                  drawn={f}
                  selected={props.selectedFeature === f.feature.id}
                  dragged={dragged?.id === f.feature.id}
                  onPointerDown={(e) => down(e, "feature", undefined, { routeId: r.route.id, id: f.feature.id })}
                />
              ));
            })}
          </g>
          <g className="qm-locmap-markers">
            {props.markers.map((m) => {
              const at = screenOf(m.name)!;
              const half = marker / 2;
              const clip = `qm-locmap-clip-${encodeURIComponent(m.name).replace(/[^A-Za-z0-9_-]/g, "_")}`;
              return (
                <g
                  key={m.name}
                  className={`qm-locmap-marker${m.selected ? " is-selected" : ""}${m.present ? " is-present" : ""}`}
                  data-location={m.name}
                  transform={`translate(${at.x} ${at.y})`}
                  opacity={m.opacity}
                  tabIndex={0}
                  role="button"
                  aria-label={m.name}
                  aria-pressed={m.selected}
                  onPointerDown={(e) => down(e, "marker", m.name)}
                  onKeyDown={(e) => {
                    if (e.key !== "Enter" && e.key !== " ") return;
                    e.preventDefault();
                    props.onSelect(props.selected === m.name ? null : m.name);
                  }}
                >
                  <title>{m.name}</title>
                  {m.photo ? (
                    <>
                      <clipPath id={clip}>
                        <rect x={-half} y={-half} width={marker} height={marker} rx={8} />
                      </clipPath>
                      <image
                        href={m.photo}
                        x={-half}
                        y={-half}
                        width={marker}
                        height={marker}
                        clipPath={`url(#${clip})`}
                        preserveAspectRatio="xMidYMid slice"
                      />
                    </>
                  ) : (
                    <rect x={-half} y={-half} width={marker} height={marker} rx={8} fill={AMBER} />
                  )}
                  <rect className="qm-locmap-ring" x={-half - 3} y={-half - 3} width={marker + 6} height={marker + 6} rx={10} />
                  {m.scenes > 0 && <circle cx={half - 2} cy={-half + 2} r={8} className="qm-locmap-badge" />}
                </g>
              );
            })}
          </g>
        </g>
      </svg>
      {/* The markers' initials, scene counts and names, over them as page text (see the route labels below).
          A press on a name is a press on its marker; the initials and counts let presses through to it. */}
      <div className="qm-locmap-marktexts" onPointerMove={move} onPointerUp={up}>
        <div className="qm-locmap-pan" ref={textsRef}>
          {props.markers.map((m) => {
            const at = screenOf(m.name)!;
            const half = marker / 2;
            return (
              <div key={m.name} className="qm-locmap-marktext" style={{ transform: `translate(${at.x}px, ${at.y}px)`, opacity: m.opacity }}>
                {!m.photo && <span className={`qm-locmap-initials${marker > 60 ? " is-large" : ""}`}>{initials(m.name)}</span>}
                {m.scenes > 0 && (
                  <span className="qm-locmap-badgetext" style={{ left: half - 2, top: -half + 2 }}>
                    {m.scenes}
                  </span>
                )}
                {m.labelled && (
                  <span className="qm-locmap-label" style={{ top: half + 3 }} onPointerDown={(e) => down(e, "marker", m.name)}>
                    {m.name}
                  </span>
                )}
              </div>
            );
          })}
        </div>
      </div>
      {/* Route labels are page text over the plane, not SVG text: the web view lays SVG text out again
        whenever anything above it moves, which made every pan and drop wait on hundreds of labels. */}
      <div
        className="qm-locmap-pills"
        onPointerDown={(e) => down(e, "ground")}
        onPointerMove={move}
        onPointerUp={up}
        onWheel={wheel}
        onContextMenu={context}
      >
        <div className="qm-locmap-pan" ref={pillsRef}>
          {props.routes.map((r) => {
            const a = screenOf(r.a);
            const b = screenOf(r.b);
            if (!a || !b || !touches(r) || r.label === "") return null;
            const w = pillWidth(r.label);
            // With features on the route the label goes below the lowest picture.
            const below = labelDropBelow(featuresOnRoute(r.route, a, b, props.step, null));
            return (
              <div
                key={r.route.id}
                className="qm-locmap-pill"
                data-route={r.route.id}
                title={r.title}
                style={{ width: w, transform: `translate(${(a.x + b.x) / 2 - w / 2}px, ${(a.y + b.y) / 2 + below - 11}px)` }}
              >
                {r.label}
              </div>
            );
          })}
        </div>
      </div>
    </>
  );
}
