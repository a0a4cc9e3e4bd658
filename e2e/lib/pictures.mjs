// Small PNG pictures written by the tests, for the places that take picture files.

import { deflateSync } from "node:zlib";

function crc32(bytes) {
  let c = ~0;
  for (const b of bytes) {
    c ^= b;
    for (let k = 0; k < 8; k++) c = (c >>> 1) ^ (0xedb88320 & -(c & 1));
  }
  return ~c >>> 0;
}

function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type, "ascii"), data]);
  const out = Buffer.alloc(body.length + 8);
  out.writeUInt32BE(data.length, 0);
  body.copy(out, 4);
  out.writeUInt32BE(crc32(body), body.length + 4);
  return out;
}

function encode(width, height, channels, at) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, channels === 4 ? 6 : 2, 0, 0, 0], 8);
  const rows = [];
  for (let y = 0; y < height; y++) {
    const row = Buffer.alloc(1 + width * channels);
    for (let x = 0; x < width; x++) row.set(at(x, y), 1 + x * channels);
    rows.push(row);
  }
  const signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);
  return Buffer.concat([signature, chunk("IHDR", header), chunk("IDAT", deflateSync(Buffer.concat(rows))), chunk("IEND", Buffer.alloc(0))]);
}

/** A PNG of `width` × `height` whose pixel at (x, y) is `paint(x, y)` as [r, g, b]; one colour when `paint` is a colour. */
export function png(paint, width = 24, height = width) {
  return encode(width, height, 3, typeof paint === "function" ? paint : () => paint);
}

/** A PNG with see-through pixels: `paint(x, y)` gives [r, g, b, a]. */
export function pngWithAlpha(paint, width, height = width) {
  return encode(width, height, 4, paint);
}

/** Hands picture files to the page's file input at `css`, as choosing them in the file dialog does. */
export async function chooseFiles(driver, css, files) {
  const sent = files.map(({ name, bytes, type = "image/png" }) => ({ name, type, data: Buffer.from(bytes).toString("base64") }));
  await driver.executeScript(
    `const input = document.querySelector(arguments[0]);
     const dt = new DataTransfer();
     for (const f of arguments[1]) dt.items.add(new File([Uint8Array.from(atob(f.data), (c) => c.charCodeAt(0))], f.name, { type: f.type }));
     input.files = dt.files;
     input.dispatchEvent(new Event("change", { bubbles: true }));`,
    css,
    sent,
  );
}
