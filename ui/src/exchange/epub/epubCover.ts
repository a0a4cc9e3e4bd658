// A board's cover as the EPUB stores it. The picture is filed under what its
// bytes are, not what its data URL claims: a reading system shown a PNG
// labelled as JPEG may refuse the whole book.

/** A cover ready for the package: its bytes, its path under OEBPS and its media type. */
export interface EpubCover {
  bytes: Uint8Array;
  path: "images/cover.jpg" | "images/cover.png";
  mediaType: "image/jpeg" | "image/png";
}

const PNG_SIGNATURE = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

function startsWith(bytes: Uint8Array, prefix: readonly number[]): boolean {
  return bytes.length >= prefix.length && prefix.every((b, k) => bytes[k] === b);
}

function base64Bytes(text: string): Uint8Array | null {
  try {
    const binary = atob(text.replace(/\s+/g, ""));
    const out = new Uint8Array(binary.length);
    for (let k = 0; k < binary.length; k++) out[k] = binary.charCodeAt(k);
    return out;
  } catch {
    return null;
  }
}

/** The cover a data URL holds when its bytes are a JPEG or a PNG, else null (the book goes without one). */
export function epubCoverOf(dataUrl: string | null | undefined): EpubCover | null {
  if (typeof dataUrl !== "string") return null;
  const m = /^data:[^,]*;base64,(.*)$/s.exec(dataUrl);
  if (!m) return null;
  const bytes = base64Bytes(m[1]);
  if (!bytes) return null;
  if (startsWith(bytes, [0xff, 0xd8, 0xff])) return { bytes, path: "images/cover.jpg", mediaType: "image/jpeg" };
  if (startsWith(bytes, PNG_SIGNATURE)) return { bytes, path: "images/cover.png", mediaType: "image/png" };
  return null;
}
