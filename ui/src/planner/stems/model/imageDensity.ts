// Share images say they are 72 dpi, so a phone or an editor shows them at the
// size the writer expects: a PNG gets one pHYs chunk right after IHDR (every
// other one dropped), a JPEG a JFIF header with 72 × 72 dots per inch.

import extractChunks from "png-chunks-extract";
import encodeChunks from "png-chunks-encode";

/** 72 dots per inch in pixels per metre, as PNG counts them. */
export const PIXELS_PER_METRE_72DPI = Math.round(72 / 0.0254);

function physChunk(perMetre: number): { name: string; data: Uint8Array } {
  const data = new Uint8Array(9);
  const view = new DataView(data.buffer);
  view.setUint32(0, perMetre);
  view.setUint32(4, perMetre);
  data[8] = 1; // the unit is the metre
  return { name: "pHYs", data };
}

/** The PNG with exactly one pHYs of 72 dpi, after IHDR. Throws on bytes that are not a PNG. */
export function pngAt72Dpi(png: Uint8Array): Uint8Array {
  const chunks = extractChunks(png).filter((c) => c.name !== "pHYs");
  const ihdr = chunks.findIndex((c) => c.name === "IHDR");
  if (ihdr !== 0) throw new Error("Could not encode the image");
  chunks.splice(1, 0, physChunk(PIXELS_PER_METRE_72DPI));
  return encodeChunks(chunks);
}

// A JFIF APP0 segment: version 1.1, units dots per inch, 72 × 72, no thumbnail.
const JFIF_APP0 = [0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x01, 0x00, 0x48, 0x00, 0x48, 0x00, 0x00];

/** The JPEG with its JFIF density set to 72 dpi, or a JFIF header put in after the start marker. Throws on bytes that are not a JPEG. */
export function jpegAt72Dpi(jpeg: Uint8Array): Uint8Array {
  if (jpeg.length < 4 || jpeg[0] !== 0xff || jpeg[1] !== 0xd8) throw new Error("Could not encode the image");
  const isJfif = jpeg.length >= 20 && jpeg[2] === 0xff && jpeg[3] === 0xe0 && String.fromCharCode(...jpeg.subarray(6, 11)) === "JFIF\u0000";
  if (isJfif) {
    const out = jpeg.slice();
    out[13] = 1;
    out[14] = 0;
    out[15] = 72;
    out[16] = 0;
    out[17] = 72;
    return out;
  }
  const out = new Uint8Array(jpeg.length + JFIF_APP0.length);
  out.set(jpeg.subarray(0, 2), 0);
  out.set(JFIF_APP0, 2);
  out.set(jpeg.subarray(2), 2 + JFIF_APP0.length);
  return out;
}
