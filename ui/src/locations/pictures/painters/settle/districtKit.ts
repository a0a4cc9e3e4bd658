// The hands a district is built with: boxes, ground patches, lanes, fields
// and ponds placed in tile-relative units and turned with the tile, with the
// style's colours jittered from the scene's one generator.

import type { BuildingStyle } from "../..";
import { cos, sin } from "../math";
import type { Rgb } from "../painterTypes";
import type { Area, Building, BuildingType, Pt, Road, Roof, Tile, Water } from "./settleTypes";

/** Parts whose roofs are grey whatever the style. */
const GREY_ROOFED: ReadonlySet<BuildingType> = new Set(["office", "tower", "mega", "slab", "stadium", "dome"]);
const GREY: Rgb = [78, 82, 88];

export interface BuildOptions {
  roof?: Roof;
  pitch?: number;
  wall?: Rgb;
  roofCol?: Rgb;
  /** Floor height in metres (3.2 unless given). */
  floor?: number;
  spire?: boolean;
  green?: boolean;
  /** Turn relative to the tile. */
  rot?: number;
}

export interface SceneLists {
  blds: Building[];
  areas: Area[];
  roads: Road[];
  water: Water[];
  fields: Pt[][];
}

export class DistrictKit {
  readonly ca: number;
  readonly sa: number;

  constructor(
    readonly tile: Tile,
    readonly index: number,
    readonly style: BuildingStyle,
    readonly rand: () => number,
    readonly lists: SceneLists,
  ) {
    this.ca = cos(tile.rot);
    this.sa = sin(tile.rot);
  }

  /** Scene coordinates of a tile-relative point. */
  at(u: number, v: number): Pt {
    return [this.tile.x + u * this.ca - v * this.sa, this.tile.y + u * this.sa + v * this.ca];
  }

  /** A number between lo and hi from the scene's generator. */
  between(lo: number, hi: number): number {
    return lo + (hi - lo) * this.rand();
  }

  /** A whole number from lo to hi. */
  whole(lo: number, hi: number): number {
    return Math.min(hi, lo + Math.floor((hi - lo + 1) * this.rand()));
  }

  private jitter(c: Rgb, by: number): Rgb {
    return [c[0] + (this.rand() - 0.5) * 2 * by, c[1] + (this.rand() - 0.5) * 2 * by, c[2] + (this.rand() - 0.5) * 2 * by];
  }

  /** A building: colours given are kept, the style's are jittered (grey roofs a little). */
  add(type: BuildingType, u: number, v: number, w: number, d: number, storeys: number, o: BuildOptions = {}): Building {
    const [x, y] = this.at(u, v);
    const stilts = this.style.stilts === true && (type === "house" || type === "barn");
    const height = storeys * (o.floor ?? 3.2) + (stilts ? 2 : 0);
    const grey = GREY_ROOFED.has(type);
    const b: Building = {
      x,
      y,
      rot: this.tile.rot + (o.rot ?? 0),
      w,
      d,
      storeys,
      height,
      z: 0,
      roof: o.roof ?? (grey ? "flat" : this.style.roofKind),
      pitch: o.pitch ?? (grey ? 0 : this.style.pitch),
      wall: o.wall ?? this.jitter(this.style.wall, 13),
      roofCol: grey ? this.jitter(GREY, 5) : (o.roofCol ?? this.jitter(this.style.roof, 9)),
      type,
      spire: o.spire === true,
      stilts,
      green: o.green === true,
      era: this.tile.era,
      tile: this.index,
    };
    this.lists.blds.push(b);
    return b;
  }

  /** An ordinary house; ancient ones are two or three storeys under low red gables. */
  house(u: number, v: number, w: number, d: number, storeys: number, o: BuildOptions = {}): Building {
    if (this.tile.era === "ancient")
      return this.add("house", u, v, w, d, this.whole(2, 3), {
        ...o,
        roof: "gable",
        pitch: 20,
        roofCol: [176, 96, 66],
        wall: [214, 196, 168],
      });
    return this.add("house", u, v, w, d, storeys, o);
  }

  /** A patch of ground, a rectangle turned with the tile. */
  area(u: number, v: number, w: number, d: number, col: Rgb, trees = false): void {
    this.lists.areas.push({ poly: this.rect(u, v, w, d), col, trees });
  }

  field(u: number, v: number, w: number, d: number): void {
    this.lists.fields.push(this.rect(u, v, w, d));
  }

  road(pts: readonly Pt[], w: number): void {
    this.lists.roads.push({ pts: pts.map(([u, v]) => this.at(u, v)), w, main: false });
  }

  pond(u: number, v: number, r: number): void {
    const [cx, cy] = this.at(u, v);
    this.lists.water.push({ kind: "disc", cx, cy, r });
  }

  private rect(u: number, v: number, w: number, d: number): Pt[] {
    return [this.at(u - w / 2, v - d / 2), this.at(u + w / 2, v - d / 2), this.at(u + w / 2, v + d / 2), this.at(u - w / 2, v + d / 2)];
  }
}
