// What the map draws between its nodes, worked out from the positions: each
// line's route round the nodes (or its arch), its label's box and its
// moments' places. Pure, so it runs in the routes worker for large casts.

import {
  nodeAvoidBoxes,
  placeLabels,
  protagonistArches,
  routeLinks,
  spreadMoments,
  type Box,
  type Footprint,
  type LayoutLink,
  type Point,
} from "../../maplayout";

export interface DrawnLinesInput {
  positions: Record<string, Point>;
  footprints: Record<string, Footprint>;
  links: LayoutLink[];
  protagonists: string[];
  /** The suggested pairs drawn dotted. */
  suggestions: [string, string][];
  /** Boxes labels keep clear of besides the nodes (the group names). */
  obstacles: Box[];
}

export interface DrawnLines {
  /** Polyline of each relationship by id; of each suggestion by `pairKey`. */
  routes: Record<string, Point[]>;
  labels: Record<string, Box>;
  moments: Record<string, Point[]>;
}

const DEFAULT_FOOTPRINT: Footprint = { r: 28, w: 88, top: 39, bottom: 48 };

function nodeBox(p: Point, f: Footprint): Box {
  return { x0: p.x - f.w / 2, y0: p.y - f.top, x1: p.x + f.w / 2, y1: p.y + f.bottom };
}

export function drawnLines(input: DrawnLinesInput): DrawnLines {
  const positions = new Map(Object.entries(input.positions));
  const fp = (n: string) => input.footprints[n] ?? DEFAULT_FOOTPRINT;
  const links = input.links.filter((l) => l.chars.filter((n) => positions.has(n)).length >= 2);
  const arches = protagonistArches(links, positions, fp, input.protagonists);
  const routes = routeLinks(links, positions, fp, input.suggestions, arches);
  const obstacles = [...input.obstacles, ...[...positions].map(([n, p]) => nodeBox(p, fp(n)))];
  const { labels } = placeLabels(links, positions, obstacles, routes);
  const moments: Record<string, Point[]> = {};
  for (const l of links) {
    const route = routes[l.id];
    if (l.moments <= 0 || !route || l.chars.length !== 2) continue;
    const [a, b] = l.chars;
    const avoid = [...nodeAvoidBoxes(positions.get(a)!, fp(a)), ...nodeAvoidBoxes(positions.get(b)!, fp(b))];
    moments[l.id] = spreadMoments(route, avoid, labels[l.id] ?? null, l.moments);
  }
  return { routes, labels, moments };
}

/** The lines before the routes arrive: straight between centres, labels at the middle. */
export function straightLines(input: Pick<DrawnLinesInput, "positions" | "links">): DrawnLines {
  const routes: Record<string, Point[]> = {};
  for (const l of input.links) {
    const pts = l.chars.map((n) => input.positions[n]).filter((p): p is Point => p !== undefined);
    if (pts.length === 2) routes[l.id] = pts;
  }
  return { routes, labels: {}, moments: {} };
}
