// The visible part of a canvas as a PNG, made here rather than by the
// canvas's own encoder, which compresses a large picture in one long step.
// The shell only decodes this PNG to crop and encode it as WebP, so it is
// written uncompressed (stored deflate blocks), a slice at a time.

export interface PixelBox {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** The smallest box holding every pixel that is not fully transparent; null when there is none. */
export function visibleBox(rgba: Uint8ClampedArray | Uint8Array, width: number, height: number, top = 0): PixelBox | null {
  let x0 = width;
  let x1 = -1;
  let y0 = -1;
  let y1 = -1;
  for (let y = 0; y < height; y++) {
    const row = y * width * 4 + 3;
    let first = 0;
    while (first < width && rgba[row + first * 4] === 0) first++;
    if (first === width) continue;
    let last = width - 1;
    while (rgba[row + last * 4] === 0) last--;
    if (y0 < 0) y0 = y;
    y1 = y;
    if (first < x0) x0 = first;
    if (last > x1) x1 = last;
  }
  return y0 < 0 ? null : { x: x0, y: y0 + top, width: x1 - x0 + 1, height: y1 - y0 + 1 };
}

/** Joins the boxes of horizontal bands into one. */
export function unionBox(a: PixelBox | null, b: PixelBox | null): PixelBox | null {
  if (!a) return b;
  if (!b) return a;
  const x = Math.min(a.x, b.x);
  const y = Math.min(a.y, b.y);
  return { x, y, width: Math.max(a.x + a.width, b.x + b.width) - x, height: Math.max(a.y + a.height, b.y + b.height) - y };
}

const CRC_TABLE = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
})();

function crc32(bytes: Uint8Array, from: number, to: number): number {
  let c = 0xffffffff;
  for (let i = from; i < to; i++) c = CRC_TABLE[(c ^ bytes[i]!) & 0xff]! ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

const MAX_STORED = 65535;
const SIGNATURE = [137, 80, 78, 71, 13, 10, 26, 10];

/** An RGBA picture (unpremultiplied, row after row) as the bytes of a PNG without compression. */
export async function storedPng(
  rgba: Uint8ClampedArray | Uint8Array,
  width: number,
  height: number,
  pause?: () => Promise<void>,
): Promise<Uint8Array> {
  const raw = height * (1 + width * 4);
  const blocks = Math.max(1, Math.ceil(raw / MAX_STORED));
  const idat = 2 + raw + 5 * blocks + 4;
  const out = new Uint8Array(SIGNATURE.length + (12 + 13) + (12 + idat) + 12);
  const view = new DataView(out.buffer);
  let at = 0;
  out.set(SIGNATURE, at);
  at += SIGNATURE.length;
  const chunk = (type: string, length: number, fill: () => Promise<void> | void) => async () => {
    view.setUint32(at, length);
    const start = at + 4;
    for (let i = 0; i < 4; i++) out[start + i] = type.charCodeAt(i);
    at = start + 4;
    await fill();
    view.setUint32(at, crc32(out, start, at));
    at += 4;
  };
  await chunk("IHDR", 13, () => {
    view.setUint32(at, width);
    view.setUint32(at + 4, height);
    out.set([8, 6, 0, 0, 0], at + 8); // 8 bits, RGBA, deflate, adaptive filters, no interlace
    at += 13;
  })();
  await chunk("IDAT", idat, async () => {
    out[at++] = 0x78; // deflate, 32 K window
    out[at++] = 0x01; // no preset dictionary, fastest
    let a = 1;
    let b = 0;
    let left = MAX_STORED;
    let inBlock = 0;
    const startBlock = () => {
      const n = Math.min(MAX_STORED, raw - inBlock);
      out[at++] = inBlock + n >= raw ? 1 : 0;
      view.setUint16(at, n, true);
      view.setUint16(at + 2, ~n & 0xffff, true);
      at += 4;
      left = n;
    };
    const put = (byte: number) => {
      if (left === 0) startBlock();
      out[at++] = byte;
      left--;
      inBlock++;
      a += byte;
      if (a >= 65521) a -= 65521;
      b += a;
      if (b >= 65521) b -= 65521;
    };
    left = 0;
    const rowBytes = width * 4;
    for (let y = 0; y < height; y++) {
      put(0); // no filter
      const row = y * rowBytes;
      for (let i = 0; i < rowBytes; i++) put(rgba[row + i]!);
      if (pause && (y & 63) === 63) await pause();
    }
    if (raw === 0) startBlock();
    view.setUint32(at, ((b << 16) | a) >>> 0);
    at += 4;
  })();
  await chunk("IEND", 0, () => undefined)();
  return out;
}

const B64 = Uint8Array.from("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/", (c) => c.charCodeAt(0));
const EQ = 61;
/** Input bytes per slice: a multiple of 3, so slices join without padding between them. */
const B64_SLICE = 3 * 65536;

/** Bytes as base64 text, a slice at a time when given a pause. */
export async function base64(bytes: Uint8Array, pause?: () => Promise<void>): Promise<string> {
  const out = new Uint8Array(4 * Math.ceil(bytes.length / 3));
  let o = 0;
  for (let from = 0; from < bytes.length; from += B64_SLICE) {
    const to = Math.min(bytes.length, from + B64_SLICE);
    let i = from;
    for (; i + 2 < to; i += 3) {
      const n = (bytes[i]! << 16) | (bytes[i + 1]! << 8) | bytes[i + 2]!;
      out[o++] = B64[n >> 18]!;
      out[o++] = B64[(n >> 12) & 63]!;
      out[o++] = B64[(n >> 6) & 63]!;
      out[o++] = B64[n & 63]!;
    }
    if (i < to) {
      const n = (bytes[i]! << 16) | ((i + 1 < to ? bytes[i + 1]! : 0) << 8);
      out[o++] = B64[n >> 18]!;
      out[o++] = B64[(n >> 12) & 63]!;
      out[o++] = i + 1 < to ? B64[(n >> 6) & 63]! : EQ;
      out[o++] = EQ;
    }
    if (pause && to < bytes.length) await pause();
  }
  return new TextDecoder("ascii").decode(out);
}
