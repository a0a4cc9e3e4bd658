// Draws the resting shadow of the board's cards as nine-slice images, one per
// look, so the cards show the same shadow as `--qm-shadow-1` without the
// engine blurring it live for every card on every paint (costly where the page
// is painted on the CPU). The layers are read from tokens.css, and each image
// keeps the token it was drawn from in a text chunk. Each image is a 64 × 64 px box with a 10 px corner
// radius and a 12 px margin, at twice the pixel density; the shadow is cut out
// of the box as a box shadow is. Run: node scripts/card-shadow-images.mjs
import { readFileSync, writeFileSync } from "node:fs";
import { deflateSync } from "node:zlib";
import { join } from "node:path";

const SCALE = 2;
const BOX = 64;
const MARGIN = 12;
const RADIUS = 10;
const OUT = join(import.meta.dirname, "..", "ui", "src", "kit", "shadows");

const TOKENS = join(import.meta.dirname, "..", "ui", "src", "kit", "tokens.css");
const LOOK_RULES = { light: ":root,", dark: ":root.theme-obsidian," };

/** The value of `--qm-shadow-1` in the rule whose selector list starts with `selector`. */
function shadowToken(css, selector) {
  const at = css.indexOf(`${selector}\n`);
  const body = css.slice(css.indexOf("{", at) + 1, css.indexOf("}", at));
  const m = /--qm-shadow-1:\s*([^;]+);/.exec(body);
  if (at < 0 || !m) throw new Error(`no --qm-shadow-1 under ${selector}`);
  return m[1].trim();
}

/** The layers of a box shadow: offset y, blur radius, colour and alpha (only shadows straight down, without spread). */
function shadowLayers(value) {
  return value.split(/,(?![^(]*\))/).map((layer) => {
    const m = /^\s*0\s+(\d+(?:\.\d+)?)px\s+(\d+(?:\.\d+)?)px\s+rgba\((\d+),\s*(\d+),\s*(\d+),\s*([\d.]+)\)\s*$/.exec(layer);
    if (!m) throw new Error(`a shadow layer this script cannot draw: ${layer}`);
    return { dy: Number(m[1]), blur: Number(m[2]), rgb: [Number(m[3]), Number(m[4]), Number(m[5])], alpha: Number(m[6]) };
  });
}

const SIZE = (BOX + 2 * MARGIN) * SCALE;

/** Coverage (0–1) of the box's rounded rectangle moved down by `dy`, four by four samples a pixel. */
function boxCoverage(dy) {
  const out = new Float64Array(SIZE * SIZE);
  const lo = MARGIN;
  const hi = MARGIN + BOX;
  const inside = (x, y) => {
    const cx = Math.min(Math.max(x, lo + RADIUS), hi - RADIUS);
    const cy = Math.min(Math.max(y, lo + RADIUS), hi - RADIUS);
    return x >= lo && x <= hi && y >= lo && y <= hi && (x - cx) ** 2 + (y - cy) ** 2 <= RADIUS ** 2;
  };
  for (let py = 0; py < SIZE; py++)
    for (let px = 0; px < SIZE; px++) {
      let n = 0;
      for (let sy = 0; sy < 4; sy++)
        for (let sx = 0; sx < 4; sx++) if (inside((px + (sx + 0.5) / 4) / SCALE, (py + (sy + 0.5) / 4) / SCALE - dy)) n++;
      out[py * SIZE + px] = n / 16;
    }
  return out;
}

/** A Gaussian blur of standard deviation `sigma` (device pixels), one axis after the other. */
function blur(src, sigma) {
  if (sigma <= 0) return src;
  const r = Math.ceil(sigma * 3);
  const k = Array.from({ length: 2 * r + 1 }, (_, i) => Math.exp(-((i - r) ** 2) / (2 * sigma * sigma)));
  const sum = k.reduce((a, b) => a + b, 0);
  const pass = (from, horizontal) => {
    const to = new Float64Array(from.length);
    for (let y = 0; y < SIZE; y++)
      for (let x = 0; x < SIZE; x++) {
        let v = 0;
        for (let i = -r; i <= r; i++) {
          const xx = horizontal ? x + i : x;
          const yy = horizontal ? y : y + i;
          if (xx >= 0 && xx < SIZE && yy >= 0 && yy < SIZE) v += from[yy * SIZE + xx] * k[i + r];
        }
        to[y * SIZE + x] = v / sum;
      }
    return to;
  };
  return pass(pass(src, true), false);
}

function crc32(bytes) {
  let c = ~0;
  for (const b of bytes) {
    c ^= b;
    for (let i = 0; i < 8; i++) c = c & 1 ? (c >>> 1) ^ 0xedb88320 : c >>> 1;
  }
  return ~c >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, "latin1");
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

function png(rgba, text) {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(SIZE, 0);
  ihdr.writeUInt32BE(SIZE, 4);
  ihdr.set([8, 6, 0, 0, 0], 8);
  const raw = Buffer.alloc(SIZE * (SIZE * 4 + 1));
  for (let y = 0; y < SIZE; y++) rgba.copy(raw, y * (SIZE * 4 + 1) + 1, y * SIZE * 4, (y + 1) * SIZE * 4);
  const sig = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);
  return Buffer.concat([
    sig,
    chunk("IHDR", ihdr),
    chunk("tEXt", Buffer.from(`qm-shadow\0${text}`, "latin1")),
    chunk("IDAT", deflateSync(raw, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

const box = boxCoverage(0);
const tokens = readFileSync(TOKENS, "utf8");
for (const [look, selector] of Object.entries(LOOK_RULES)) {
  const token = shadowToken(tokens, selector);
  const layers = shadowLayers(token);
  if (layers.some((l) => l.rgb.join() !== layers[0].rgb.join())) throw new Error("the layers of one look share one colour");
  // Layers laid one over the other as the engine does (source over); they share one colour per look.
  const alpha = new Float64Array(SIZE * SIZE);
  for (const layer of layers) {
    // A box shadow's blur radius is twice the Gaussian's standard deviation.
    const mask = blur(boxCoverage(layer.dy), (layer.blur / 2) * SCALE);
    for (let i = 0; i < alpha.length; i++) {
      const a = layer.alpha * mask[i];
      alpha[i] = a + alpha[i] * (1 - a);
    }
  }
  const [r, g, b] = layers[0].rgb;
  const rgba = Buffer.alloc(SIZE * SIZE * 4);
  for (let i = 0; i < alpha.length; i++) {
    const a = Math.round(alpha[i] * (1 - box[i]) * 255);
    rgba.set(a > 0 ? [r, g, b, a] : [0, 0, 0, 0], i * 4);
  }
  writeFileSync(join(OUT, `card-shadow-${look}.png`), png(rgba, token));
}
