// The project stem as the shell writes it into backup names, and back. The
// shell escapes the characters that would make a name ambiguous ("%", "@",
// a leading ".", a hyphen after a hyphen or at the end) as %XX, and cuts a
// stem too long for a file name, ending it in "%h" and a digest of the whole
// stem. The summary reports these escaped stems, so the interface compares
// with the same escaping and undoes it before showing a name.

const MAX_STEM_BYTES = 120;
const DIGEST_DIGITS = 8;
const CUT_BYTES = MAX_STEM_BYTES - 2 - DIGEST_DIGITS;

const encoder = new TextEncoder();

function utf8Length(text: string): number {
  return encoder.encode(text).length;
}

/** The stem in pieces of one character or one escape, so a cut between pieces splits neither. */
function escapedPieces(stem: string): string[] {
  const chars = Array.from(stem);
  return chars.map((c, i) => {
    if (c === "%") return "%25";
    if (c === "@") return "%40";
    if (c === "." && i === 0) return "%2E";
    if (c === "-" && ((i > 0 && chars[i - 1] === "-") || i === chars.length - 1)) return "%2D";
    return c;
  });
}

/** The stem of a project file as the shell names its backups (without the "@" and container id). */
export function escapedBackupStem(stem: string): string {
  // A lone surrogate reaches the shell as U+FFFD, so it is compared as one.
  const wellFormed = stem.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, "\uFFFD");
  const pieces = escapedPieces(wellFormed);
  const whole = pieces.join("");
  if (utf8Length(whole) <= MAX_STEM_BYTES) return whole;
  let head = "";
  let bytes = 0;
  for (const p of pieces) {
    const n = utf8Length(p);
    if (bytes + n > CUT_BYTES) break;
    head += p;
    bytes += n;
  }
  return `${head}%h${sha256Hex(encoder.encode(wellFormed)).slice(0, DIGEST_DIGITS)}`;
}

/** An escaped stem as a person reads it: the escapes undone, a cut stem's digest shown as "…". */
export function unescapedBackupStem(escaped: string): string {
  return escaped.replace(/%h[0-9a-f]{8}$/, "…").replace(/%(25|40|2E|2D)/g, (_, hex: string) => String.fromCharCode(parseInt(hex, 16)));
}

// SHA-256 (FIPS 180-4), synchronous: the page's own digest is asynchronous, and this runs while a list is drawn.
const K = new Uint32Array([
  0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be,
  0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa,
  0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85,
  0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3,
  0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f,
  0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
]);

function sha256Hex(data: Uint8Array): string {
  const bitLength = data.length * 8;
  const padded = new Uint8Array(Math.ceil((data.length + 9) / 64) * 64);
  padded.set(data);
  padded[data.length] = 0x80;
  const view = new DataView(padded.buffer);
  view.setUint32(padded.length - 8, Math.floor(bitLength / 2 ** 32));
  view.setUint32(padded.length - 4, bitLength >>> 0);
  const h = new Uint32Array([0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19]);
  const w = new Uint32Array(64);
  const rotr = (x: number, n: number) => (x >>> n) | (x << (32 - n));
  for (let off = 0; off < padded.length; off += 64) {
    for (let i = 0; i < 16; i++) w[i] = view.getUint32(off + i * 4);
    for (let i = 16; i < 64; i++) {
      const s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >>> 3);
      const s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >>> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    let [a, b, c, d, e, f, g, hh] = h;
    for (let i = 0; i < 64; i++) {
      const t1 = (hh + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i]) >>> 0;
      const t2 = ((rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c))) >>> 0;
      hh = g;
      g = f;
      f = e;
      e = (d + t1) >>> 0;
      d = c;
      c = b;
      b = a;
      a = (t1 + t2) >>> 0;
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
    h[5] += f;
    h[6] += g;
    h[7] += hh;
  }
  return Array.from(h, (x) => x.toString(16).padStart(8, "0")).join("");
}
