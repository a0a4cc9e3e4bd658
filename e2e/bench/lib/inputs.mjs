// Realistic inputs for the long commands, made in code: a photograph-sized
// PNG, the package of a novel-length project and project files of given sizes.
import { deflateSync } from "node:zlib";

/** A small deterministic generator, so every run measures the same bytes. */
function random(seed) {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, "latin1");
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

/** The smooth light of a scene at (x, y): gradients under soft coloured shapes. */
function sceneLight(blobs, width, height, x, y) {
  let r = 40 + (150 * x) / width;
  let g = 60 + (120 * y) / height;
  let b = 90 + 60 * Math.sin((x + y) / 700);
  for (const o of blobs) {
    const dx = x - o.x;
    const dy = y - o.y;
    const w = Math.exp(-(dx * dx + dy * dy) / (o.r * o.r));
    r += (o.rgb[0] - r) * w;
    g += (o.rgb[1] - g) * w;
    b += (o.rgb[2] - b) * w;
  }
  return [r, g, b];
}

/**
 * An RGB PNG of `width` × `height` that compresses like a photograph: smooth
 * light over broad shapes with sensor noise on every pixel, rows filtered as
 * an encoder would (Sub), so the stream is neither trivially small nor pure
 * noise.
 */
export function photoLikePng(width, height, seed = 7) {
  const rnd = random(seed);
  const blobs = Array.from({ length: 24 }, () => ({
    x: rnd() * width,
    y: rnd() * height,
    r: (0.05 + rnd() * 0.25) * width,
    rgb: [rnd() * 255, rnd() * 255, rnd() * 255],
  }));
  // The light is smooth, so a coarse grid read back bilinearly stands for it.
  const step = 16;
  const gw = Math.ceil(width / step) + 1;
  const gh = Math.ceil(height / step) + 1;
  const grid = new Float32Array(gw * gh * 3);
  for (let gy = 0; gy < gh; gy++)
    for (let gx = 0; gx < gw; gx++) grid.set(sceneLight(blobs, width, height, gx * step, gy * step), (gy * gw + gx) * 3);
  const stride = width * 3 + 1;
  const raw = Buffer.alloc(stride * height);
  const pixels = new Uint8Array(width * 3);
  for (let y = 0; y < height; y++) {
    const gy = Math.floor(y / step);
    const fy = (y % step) / step;
    for (let x = 0; x < width; x++) {
      const gx = Math.floor(x / step);
      const fx = (x % step) / step;
      for (let c = 0; c < 3; c++) {
        const at = (gy * gw + gx) * 3 + c;
        const top = grid[at] + (grid[at + 3] - grid[at]) * fx;
        const bottom = grid[at + gw * 3] + (grid[at + gw * 3 + 3] - grid[at + gw * 3]) * fx;
        const v = top + (bottom - top) * fy + (rnd() - 0.5) * 12;
        pixels[x * 3 + c] = v < 0 ? 0 : v > 255 ? 255 : v;
      }
    }
    const at = y * stride;
    raw[at] = 1; // Sub
    for (let i = 0; i < pixels.length; i++) raw[at + 1 + i] = (pixels[i] - (i >= 3 ? pixels[i - 3] : 0)) & 0xff;
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8; // bit depth
  header[9] = 2; // RGB
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(raw, { level: 6 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

const VOCABULARY = (
  "the a and of to in she he was her his that it with as had for on at by not but from they " +
  "said would could night river letter road winter door window light dark voice hand eyes " +
  "looked turned walked remembered quietly suddenly against between before after always never " +
  "mother father stranger innkeeper village mountain snow fire candle ledger secret promise " +
  "morning evening silence answer question somewhere nothing everything heavier colder"
).split(" ");

/** `count` words of prose in sentences and paragraphs, as plain text paragraphs. */
function prose(rnd, count) {
  const paragraphs = [];
  let sentence = [];
  let paragraph = [];
  for (let i = 0; i < count; i++) {
    sentence.push(VOCABULARY[Math.floor(rnd() * VOCABULARY.length)]);
    if (sentence.length > 6 && rnd() < 0.12) {
      const text = sentence.join(" ");
      paragraph.push(text[0].toUpperCase() + text.slice(1) + ".");
      sentence = [];
      if (paragraph.length > 4 && rnd() < 0.3) {
        paragraphs.push(paragraph.join(" "));
        paragraph = [];
      }
    }
  }
  if (sentence.length) paragraph.push(sentence.join(" ") + ".");
  if (paragraph.length) paragraphs.push(paragraph.join(" "));
  return paragraphs;
}

function uuid(rnd) {
  const hex = () =>
    Math.floor(rnd() * 16)
      .toString(16)
      .toUpperCase();
  const part = (n) => Array.from({ length: n }, hex).join("");
  return `${part(8)}-${part(4)}-${part(4)}-${part(4)}-${part(12)}`;
}

/**
 * The files of an exchange package for a project of `words` words in scenes
 * of about 500: a binder file, and per scene its folder, its text as RTF and
 * its synopsis, as {path, content} entries.
 */
export function packageFiles(words, seed = 11) {
  const rnd = random(seed);
  const scenes = Math.ceil(words / 500);
  const files = [];
  const binder = [];
  for (let i = 0; i < scenes; i++) {
    const id = uuid(rnd);
    const paragraphs = prose(rnd, Math.min(500, words - i * 500));
    const rtf = `{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24\n${paragraphs
      .map((p) => `\\pard\\fi360 ${p}\\par`)
      .join("\n")}\n}`;
    files.push({ path: `Files/Data/${id}/`, content: "" });
    files.push({ path: `Files/Data/${id}/content.rtf`, content: rtf });
    files.push({ path: `Files/Data/${id}/synopsis.txt`, content: paragraphs[0].slice(0, 200) });
    binder.push(`<BinderItem UUID="${id}" Type="Text"><Title>Scene ${i + 1}</Title></BinderItem>`);
  }
  files.unshift({
    path: "Bench.scrivx",
    content: `<?xml version="1.0" encoding="UTF-8"?>\n<ScrivenerProject><Binder>${binder.join("\n")}</Binder></ScrivenerProject>\n`,
  });
  return files;
}

/** A project file's text of at least `bytes` bytes (a note more at most): boards of cards whose notes hold prose. */
export function projectText(bytes, seed = 13) {
  const rnd = random(seed);
  const notes = [];
  let size = 0;
  while (size < bytes) {
    const note = prose(rnd, 400)
      .map((p) => `<p>${p}</p>`)
      .join("");
    notes.push(note);
    size += note.length + 4;
  }
  const id = "7d4e2c10-0b8a-4f4e-8d53-3c2a9e1f6b70";
  const board = {
    id,
    name: "Bench",
    slotIds: notes.map(() => -1),
    titles: notes.map((_, i) => `Scene ${i + 1}`),
    notes,
  };
  return JSON.stringify({ version: 2, containerId: "9a1c2e3f-6c1b-4d57-9a43-1f3f5d0c2a22", planners: [board], activeId: id });
}
