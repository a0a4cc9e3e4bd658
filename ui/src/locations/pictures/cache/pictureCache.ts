// Feature pictures while the interface runs: the shipped index first, then
// jobs that compose and raster a look once, shared by every request while
// they run. Settled pictures are kept least-recently-used, capped by count
// and by the total length of their data URLs, so a long session does not
// hold every picture it ever drew; a trimmed look is simply drawn again,
// and gives the same picture. Failures are small and stay remembered.

import type { PictureLook } from "../index";
import { defaultSpan } from "../compose";
import { composeAway, type ComposedForRaster } from "./composeAway";
import type { DrawList } from "./svgDrawList";
import { PICTURE_INDEX } from "./pictureIndex";
import { pictureKey, type PictureRecord } from "./pictureKey";
import { rasterFeature, type RasterResult } from "./rasterFeature";

export const PICTURE_W = 800;
export const PICTURE_H = 500;
/** The route span's width in an 800-pixel picture: 2 × 0.42 × 800. */
export const ROUTE_SPAN_PX = 672;
export const EXAMPLES_PATH = "/world-features/examples/";

export interface CacheLimits {
  count: number;
  /** Total characters of the kept data URLs. */
  chars: number;
}

export const DEFAULT_LIMITS: CacheLimits = { count: 300, chars: 48 * 1024 * 1024 };

const keptChars = (record: PictureRecord) => record.src.length + (record.small?.src.length ?? 0);

/** Looks kept composed ahead of their turn. */
const AHEAD = 2;

type Raster = (svg: string, width: number, height: number, list?: DrawList | null) => Promise<RasterResult>;
type Composer = (look: PictureLook, width: number, height: number, span: number) => Promise<ComposedForRaster>;

export class PictureCache {
  private readonly settled = new Map<string, PictureRecord>();
  private readonly failed = new Set<string>();
  private readonly inFlight = new Map<string, Promise<PictureRecord | null>>();
  /** Looks composed ahead of their turn, by key: the composer works on one while the page rasters another. */
  private readonly composing = new Map<string, Promise<ComposedForRaster>>();
  private chars = 0;

  constructor(
    private readonly raster: Raster = rasterFeature,
    private readonly limits: CacheLimits = DEFAULT_LIMITS,
    private readonly index = PICTURE_INDEX.pictures,
    private readonly compose: Composer = composeAway,
  ) {}

  private fromIndex(key: string): PictureRecord | undefined {
    const hit = Object.prototype.hasOwnProperty.call(this.index, key) ? this.index[key] : undefined;
    return hit ? { src: EXAMPLES_PATH + hit.file, frame: hit.frame } : undefined;
  }

  /** The picture if it is known now; null when drawing it failed; undefined when it is not known yet. */
  now(look: PictureLook, span?: number): PictureRecord | null | undefined {
    const key = pictureKey(look, span);
    const indexed = this.fromIndex(key);
    if (indexed) return indexed;
    if (this.failed.has(key)) return null;
    const hit = this.settled.get(key);
    if (hit) this.touch(key, hit);
    return hit;
  }

  for(look: PictureLook, span?: number): Promise<PictureRecord | null> {
    const known = this.now(look, span);
    if (known !== undefined) return Promise.resolve(known);
    const key = pictureKey(look, span);
    const running = this.inFlight.get(key);
    if (running) return running;
    const ahead = this.composing.get(key);
    this.composing.delete(key);
    const job = (ahead ?? this.composeLook(look, span)).then(
      (composed) =>
        this.draw(composed).then(
          (record) => this.settle(key, record),
          () => this.settle(key, null),
        ),
      // Painters that did not load are no fault of the picture: it is asked for again next time.
      () => {
        this.inFlight.delete(key);
        return null;
      },
    );
    this.inFlight.set(key, job);
    return job;
  }

  /**
   * Starts composing a look that will be asked for next, so its composing (off the page's thread)
   * runs while the picture before it is rastered. Nothing when it is known or on its way already.
   */
  ahead(look: PictureLook, span?: number): void {
    const key = pictureKey(look, span);
    if (this.now(look, span) !== undefined || this.inFlight.has(key) || this.composing.has(key)) return;
    const composed = this.composeLook(look, span);
    // A look composed ahead and never asked for (the map closed) is a failure no one hears of.
    composed.catch(() => undefined);
    this.composing.set(key, composed);
    while (this.composing.size > AHEAD) this.composing.delete(this.composing.keys().next().value!);
  }

  private composeLook(look: PictureLook, span?: number): Promise<ComposedForRaster> {
    return this.compose(look, PICTURE_W, PICTURE_H, span ?? defaultSpan(look));
  }

  private async draw({ pic, spanScale, list }: ComposedForRaster): Promise<PictureRecord | null> {
    if (pic.svg === "") return null;
    const { src, box, small } = await this.raster(pic.svg, PICTURE_W, PICTURE_H, list);
    const frame = { span: ROUTE_SPAN_PX * spanScale, ox: 400, oy: 300, x: box.x, y: box.y, w: box.w, h: box.h };
    return small ? { src, frame, small } : { src, frame };
  }

  private settle(key: string, record: PictureRecord | null): PictureRecord | null {
    this.inFlight.delete(key);
    if (record === null) this.failed.add(key);
    else {
      this.touch(key, record);
      this.trim();
    }
    return record;
  }

  private touch(key: string, record: PictureRecord): void {
    const old = this.settled.get(key);
    if (old) {
      this.settled.delete(key);
      this.chars -= keptChars(old);
    }
    this.settled.set(key, record);
    this.chars += keptChars(record);
  }

  /** Drops the least recently used pictures until both caps hold; the newest always stays. */
  private trim(): void {
    while (this.settled.size > 1 && (this.settled.size > this.limits.count || this.chars > this.limits.chars)) {
      const [oldest, record] = this.settled.entries().next().value as [string, PictureRecord];
      this.settled.delete(oldest);
      this.chars -= keptChars(record);
    }
  }

  /** How many pictures are kept and the length of their data URLs. */
  get kept(): { count: number; chars: number } {
    return { count: this.settled.size, chars: this.chars };
  }
}

const shared = new PictureCache();

/** The picture of a look at a span (the route's km), or null when it cannot be drawn. */
export function pictureFor(look: PictureLook, span?: number): Promise<PictureRecord | null> {
  return shared.for(look, span);
}

/** Starts composing a look that `pictureFor` will be asked for next. */
export function pictureAhead(look: PictureLook, span?: number): void {
  shared.ahead(look, span);
}

/** The picture if it is known now: null when drawing failed, undefined when it is not known yet. */
export function pictureNow(look: PictureLook, span?: number): PictureRecord | null | undefined {
  return shared.now(look, span);
}
